#pragma once

#include "game/core/facade.h"
#include "game/data/player_data.h"
#include "game/stage/stage_manager.h"
#include "support/made_up_stages.h"

namespace support {

/// A test that plays a made-up stage by real taps, as a returning player with revives to spare.
class StageRun : public testing::Test {
 protected:
  using State = StageReport::State;
  static constexpr int kID = MadeUpStages::kIDs[0];
  static constexpr float kEnd = 1e9f;

  static StageReport Now() { return ReportStage().value(); }
  static game::StageManager& Manager() { return *game::StageManager::Instance(); }
  static game::PlayerData& Profile() { return *game::Facade::Instance().playerData; }

  void Start() {
    player.emplace(options);
    player->SkipFirstRun();
    ASSERT_TRUE(player->Menu());
    ASSERT_TRUE(player->SetAds("none"));
    Profile().SetResurrection(9);
    game::Facade::Instance().UnlockStageBySaveDataLoad(kID);
  }

  void Play(std::string_view text, game::LoadType type,
            game::GameMode mode = game::GameMode::Normal) {
    stages.Write(kID, text);
    if (!player) Start();
    ASSERT_TRUE(PlayStage(*player, kID, type, mode));
    taps = Now().taps;
  }

  void Tap(std::vector<float> times) { TapAt(*player, times); }

  /// Taps every target from now until `end`, a hair early: a snake corner banks only the taps
  /// that come before it.
  void TapUntil(float end) {
    std::vector<float> times;
    for (const float tap : taps) {
      if (Now().clock < tap && tap < end) times.push_back(tap - 0.001f);
    }
    Tap(times);
  }

  /// Stops tapping, pays with a revive item, and waits at the revive point.
  void DieAndPay() {
    ASSERT_TRUE(player->Until("pfb_StagePanelRevivePanel", 10));
    player->Wait(1.1);
    ASSERT_TRUE(player->Press("ContinueButtonSmall"));
    ASSERT_TRUE(player->Until("pfb_ContinueWherePlayerInputPanel", 5));
  }

  void DieAndRevive() {
    DieAndPay();
    ASSERT_TRUE(ResumeStage(*player));
  }

  void ExpectResult() { ASSERT_TRUE(player->Until("pfb_GameOverPanel", 20)); }

  MadeUpStages stages;
  PlayerOptions options = stages.Options();
  std::optional<Player> player;
  std::vector<float> taps;
};

}  // namespace support
