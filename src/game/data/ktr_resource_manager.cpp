/*
 * Prepares what the loading tasks need and then sets them going. OnCreate links song requests sent
 * as events to RelayClipLoad; LoadAsyn stores the profile, makes folders, fills the snake sprites
 * and starts the wait for cloud storage, from which the table loads follow. The sprite lookups and
 * the two conditions at the end serve the other loading code.
 */
#include "game/data/ktr_resource_manager.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/stage/snake/snake_beat_point.h"
#include "platform/services.h"

namespace game {

Path KTRResourceManager::rootPath() { return platform::Services::Current().dataFolder / "_assets"; }

void KTRResourceManager::OnCreate() {
  Log::Info("KTRResourceManager created");
  EventHandler::RegisterEvent(EventConst::CreateLoadClipTask, *this,
                              &KTRResourceManager::RelayClipLoad);
}

void KTRResourceManager::LoadAsyn(PlayerData& profile) {
  // Set before any task starts, because the table tasks read the test mode from it.
  playerData = profile;
  // A folder that cannot be made does not stop start-up.
  std::error_code ignored;
  create_directories(clipPath(), ignored);
  create_directories(imagePath(), ignored);

  SnakeBeatPoint::spr_normal = GetSprite("spr_snake-stage_dot");
  SnakeBeatPoint::spr_endless = {
      GetSprite("spr_snake-stage_dot2"), GetSprite("spr_snake-stage_dot1"),
      GetSprite("spr_snake-stage_dot3"), GetSprite("spr_snake-stage_dot4")};
  StartTask(TaskGetStorageReference());
}

SpriteRef KTRResourceManager::GetSprite(const std::string& key) {
  SpriteRef sprite = Sprite::Load(key);
  if (!sprite && Facade::LogEnabled()) Log::Warning("[ERROR]没从图集找到 {}", key);
  return sprite;
}

SpriteRef KTRResourceManager::GetStageIconSprite(const std::string& key) {
  SpriteRef sprite = Sprite::Load(key);
  if (!sprite && Facade::LogEnabled()) Log::Warning("[ERROR]没从StageIcon图集找到 {}", key);
  return sprite;
}

SpriteRef KTRResourceManager::GetPlayerImage(int index) {
  return Sprite::Load(fmt::format("spr_player_{}", index));
}

// The pointer is tested first, so callers may use storageReference once this has given true.
bool KTRResourceManager::CloudReachable() const {
  return storageReference && platform::Services::Current().network->Online();
}

WaitUntil KTRResourceManager::OutsideStage() {
  // The flag is read anew at each check, so the wait lasts through a running stage.
  return WaitUntil([] { return !Game().stageSceneLoaded; });
}

}  // namespace game
