/*
 * Merges a cloud save into the player's profile, taking a saved number only where it is greater
 * than the local one. SplitSaveText cuts the text into a map, and OnSaveLoaded then merges stage
 * results, announces them, opens stages by crowns, updates the panel and merges skins. The crown
 * total is read after the stage results are in, so crowns from the save count towards the unlocks.
 * Missing or unreadable values leave the profile as it is.
 */
#include "game/data/cloud_save/save_merging.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/economy/skins/skin_config.h"
#include "game/home/player_item_panel.h"

namespace game {
namespace {

// One kind of per-stage value: the prefix of its keys in the save, and the PlayerData accessors
// that let a single loop merge every kind.
struct Family {
  std::string_view prefix;
  int (PlayerData::*get)(const PlayerData::EntryKey&);
  void (PlayerData::*set)(const PlayerData::EntryKey&, int);
  /// Whether a better value has the stage's buttons redrawn.
  bool announced;
};

constexpr Family kStageResults[] = {
    {"Crown", &PlayerData::GetCrown, &PlayerData::SetCrown, true},
    {"TopScore", &PlayerData::GetTopScore, &PlayerData::SetTopScore, true},
    {"StageTopDiamond", &PlayerData::GetStageTopDiamond, &PlayerData::SetStageTopDiamond, true},
    {"StageProgress", &PlayerData::GetStageProgress, &PlayerData::SetStageProgress, false},
    {"Cup", &PlayerData::GetCup, &PlayerData::SetCup, false},
    {"EndlessScore", &PlayerData::GetEndlessScore, &PlayerData::SetEndlessScore, false},
};

/// The saved value, if it is a whole number above `local`.
std::optional<int> Better(const SaveMap& saved, std::string_view prefix,
                          const PlayerData::EntryKey& key, int local) {
  const std::string* text = saved.Find(std::string(prefix) + key.text);
  const std::optional<int> value = text ? ParseInt(*text) : std::nullopt;
  // An empty optional compares below every number, so a missing key or a bad number fails this
  // test without a check of its own. An equal value gives nothing either: a saved 3 replaces a
  // local 2, but not a local 3.
  return value > local ? value : std::nullopt;
}

/// Says whether the change is one to announce.
bool MergeStage(const SaveMap& saved, int id, PlayerData& player) {
  bool changed = false;
  for (const Family& family : kStageResults) {
    if (const std::optional<int> value =
            Better(saved, family.prefix, id, (player.*family.get)(id))) {
      (player.*family.set)(id, *value);
      // Once true, this stays true for the stage. A better StageProgress alone is stored without
      // asking for an announcement.
      changed = changed || family.announced;
    }
  }
  if (Better(saved, "StageUnlocked", id, player.GetStageUnlocked(id))) {
    Game().UnlockStageBySaveDataLoad(id);
  }
  return changed;
}

void Announce(int id, PlayerData& player) {
  EventHandler::ExecuteEvent(EventConst::UpdateStageTopDiamond, id, player.GetStageTopDiamond(id));
  EventHandler::ExecuteEvent(EventConst::UpdateProgressAndCrownAndCup, id,
                             player.GetStageProgress(id), player.GetCrown(id), player.GetCup(id));
}

void MergeSkins(const SaveMap& saved, PlayerData& player) {
  Facade& facade = Game();
  for (const SkinConfig::Data& skin : facade.skinConfig->dataList) {
    // Skins whose buyType is Money are passed over, whatever the save says. The others are looked
    // up by name but unlocked by newid.
    if (skin.buyType != SkinConfig::SkinBuyType::Money &&
        Better(saved, "Skin", skin.name, player.GetSkin(skin.name))) {
      facade.UnlockSkinBySaveData(std::to_string(skin.newid));
    }
  }
}

}  // namespace

SaveMap SplitSaveText(std::string_view text) {
  SaveMap saved;
  for (const std::string& line : Split(text, "\n")) {
    const std::vector<std::string> parts = Split(line, "\t");
    // Fields after the second are dropped.
    if (parts.size() >= 2) saved[parts[0]] = parts[1];
  }
  return saved;
}

void SaveMerging::OnSaveLoaded(const SaveMap& saved) {
  Facade& facade = Game();
  PlayerData& player = *facade.playerData;
  if (Facade::LogEnabled()) Log::Info("OnSaveLoaded Start");

  // IDs are collected first and announced after the loop, so a listener that looks at other stages
  // finds them merged already.
  std::vector<int> changed;
  for (const auto& [id, stage] : facade.stageConfig->stagedic) {
    if (MergeStage(saved, id, player)) changed.push_back(id);
  }
  for (const int id : changed) Announce(id, player);

  const int crowns = facade.GetAllCrown();
  for (const auto& [id, stage] : facade.stageConfig->stagedic) {
    // The threshold is inclusive: a stage that asks for 30 crowns opens at a total of 30. Stages
    // already unlocked are skipped, those opened by the merge above included if it set their flag.
    if (stage->unlockType == Stage::UnlockType::Crown && !stage->unlocked &&
        stage->unlockCrownNum <= crowns) {
      facade.UnlockStageBySaveDataLoad(id);
    }
  }
  facade.uiManager->UpdatePlayerItemPanelCrownText(crowns);
  facade.uiManager->playerItemPanel->UpdateCupText(facade.GetAllCup());
  MergeSkins(saved, player);
  if (Facade::LogEnabled()) Log::Info("OnSaveLoaded End");
}

}  // namespace game
