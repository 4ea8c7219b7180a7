/*
 * Answers small questions by matching ids and names from the player's profile against the stage
 * and skin tables, and forwards image requests to the resource manager. It keeps no state of its
 * own, so the facade's configs and managers must be in place before a call that uses them.
 */
#include "game/core/lookups.h"

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/data/stage_config.h"
#include "game/economy/skins/skin_config.h"

namespace game {

Stage* Lookups::GetStageByID(int id) const { return Game().stageConfig->Item(id); }

Stage* Lookups::LastPlayedStage() const {
  const Facade& facade = Game();
  const int id = facade.playerData->LastMusicID();
  // The stored id may no longer be in the table, so it is checked before use.
  return GetStageByID(facade.stageConfig->HasStageID(id) ? id : Facade::kFallbackStageID);
}

std::vector<int> Lookups::GetStageIDList() const {
  std::vector<int> ids;
  for (const auto& [id, stage] : Game().stageConfig->stagedic) ids.push_back(id);
  return ids;
}

void Lookups::TryLoadStageImage(int id) { Game().resourceManager->LoadStageImage(id); }

void Lookups::TestStageFileLoad() {
  Facade& facade = Game();
  std::vector<std::string> files;
  for (const auto& [id, stage] : facade.stageConfig->stagedic) {
    files.push_back(stage->diyStageFileName);
  }
  facade.resourceManager->TestLoadStageLoadFileAsyn(std::move(files));
}

Template Lookups::GetPlayerSelectedSkinPfb() const {
  const Facade& facade = Game();
  // An unknown skin name falls back to the default skin, which must therefore exist.
  const auto* skin = facade.skinConfig->GetSkinDataByName(facade.playerData->SelectedSkin());
  return (skin ? skin : facade.GetSkin(SkinConfig::kDefaultSkin))->pfb;
}

std::string Lookups::SantaEndTime() const { return Profile().FestivalEndTime(); }

SpriteRef Lookups::GetSprite(std::string_view key) const {
  return KTRResourceManager::GetSprite(std::string(key));
}

SpriteRef Lookups::GetStageSprite(std::string_view key) const {
  return KTRResourceManager::GetStageIconSprite(std::string(key));
}

float Lookups::StringToFloat(std::string_view text) {
  // Infinity and NaN become 0 as well: "1.5" gives 1.5, "abc" gives 0.
  const float value = ParseFloat(text).value_or(0);
  return std::isfinite(value) ? value : 0;
}

}  // namespace game
