/*
 * Sets up the one controller that survives scene changes, drives its queues each frame and passes
 * messages on to the UI. OnCreate claims the instance or withdraws, so the later callbacks that
 * touch shared state first compare the instance with this object. Player data is made before the
 * event listeners, which write into it.
 */
#include "game/core/facade.h"

#include "game/ads/ads_manager.h"
#include "game/core/scene_names.h"
#include "game/core/song_fade.h"
#include "game/core/ui/message_panel.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"

namespace game {

void Facade::OnCreate() {
  if (instance_) return Owner().Destroy();
  // Started from any other scene, this object leaves the instance unclaimed and goes to the setup
  // scene.
  if (Scenes::ActiveName() != kSetupScene) {
    SetEnabled(false);
    return Scenes::Load(kSetupScene);
  }
  instance_ = this;
  Owner().KeepAcrossScenes();

  SizeCamera();
  playerData = Object::Create("PlayerData").Add<PlayerData>();
  ReadLogSwitches();
  PrepareProfile();
  CheckVID(playerData->VID2());
  RegisterEvents();
}

void Facade::OnStart() {
  if (instance_ != this) return;
  // The window may keep the focus that it opened with until after midnight.
  DayReset();
  StartTask(TaskPlayLogoAnimation());
  StartTask(TaskSetup());
}

void Facade::RegisterEvents() {
  EventHandler::RegisterEvent(EventConst::UpdateProgressAndCrownAndCup, *this,
                              [this](int stageID, int progress, int crowns, int /*cups*/) {
                                playerData->SetCrown(stageID, crowns);
                                playerData->SetStageProgress(stageID, progress);
                              });
  EventHandler::RegisterEvent(
      EventConst::UpdateStageTopDiamond, *this,
      [this](int stageID, int diamonds) { playerData->SetStageTopDiamond(stageID, diamonds); });
  EventHandler::RegisterEvent(EventConst::OnSaveLoaded, *this, &Facade::OnSaveLoaded);
}

void Facade::Update() {
  DrawLanguageButton();
  if (instance_ != this || (AdsManager::Exists() && AdsManager::Instance().playing)) return;
  actionQueue.Update();
  popoutQueue.Update();
  // The index stays put after an erase, because the next queue moves into the freed slot: if the
  // queue at 1 of three has finished, the third is at 1 for the next pass. Indexing also survives
  // a queue being added during an update.
  for (size_t i = 0; i < syncActionQueque.size();) {
    syncActionQueque[i]->Update();
    if (syncActionQueque[i]->finished()) {
      syncActionQueque.erase(syncActionQueque.begin() + static_cast<ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  FadeMenuSong();
}

// Emptied before the call, so an action added while it runs waits for the next frame.
void Facade::LateUpdate() { std::exchange(afterFrameOnceAction, {})(); }

void Facade::OnFocus(bool focused) {
  if (instance_ == this) OnApplicationFocus(focused);
}

void Facade::OnQuit() {
  // Once the managers that a grant refreshes are made; until then a prize waits for the next start.
  if (instance_ == this && energyReply) PayUnreceivedPrize();
}

void Facade::FadeMenuSong() {
  AudioSource& source = tryListenSource->IsPlaying() ? *tryListenSource : *backgroundAudioSource;
  if (!source.IsPlaying()) return;
  const float position = source.Position();
  source.SetVolume(ListenWindowVolume(position, _menuSceneClipStartTime, _menuSceneClipEndTime));
  if (position > _menuSceneClipEndTime) source.SetPosition(_menuSceneClipStartTime);
}

ActionQueue& Facade::AddNewActionQueque() {
  // Held by pointer, so the reference survives growth of the vector, until the queue finishes and
  // is erased.
  return *syncActionQueque.emplace_back(std::make_unique<ActionQueue>());
}

void Facade::ShowMessagePanel(const std::string& message, bool showCloseButton, bool toast,
                              float keepTime) {
  uiManager->ShowMessageCanvas(message, showCloseButton, toast, keepTime);
}

void Facade::ShowMessageIconToastPanel(const std::string& message, SpriteRef icon, float keepTime) {
  uiManager->messagePanel->ShowIconToast(message, std::move(icon), keepTime);
}

void Facade::HideMessagePanel() { uiManager->HideMessageCanvas(); }

}  // namespace game
