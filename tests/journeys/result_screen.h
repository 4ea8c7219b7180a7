#pragma once

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"
#include "support/stage_play.h"

namespace support {

/// A run that reached the end with 10 diamonds, which passed the two milestones that pay 20.
inline game::RunResult FinishedRun() {
  return {.beatCount = 50,
          .perfectCount = 40,
          .topPerfectCount = 40,
          .roundCount = 1,
          .MusicName = "Ode to Joy",
          .crownNum = 2,
          .diamond = 10,
          .rewardDiamond = {0, 1},
          .score = 4218,
          .topScore = 900,
          .progress = 1,
          .stageDiamondCount = 20,
          .showDoubleRewardButton = true,
          .rewardDiamonds = 20};
}

/// A run that ended early with nothing to double.
inline game::RunResult FailedRun() {
  return {.MusicName = "Ode to Joy", .score = 80, .topScore = 900, .progress = 0.1f};
}

/// Shows the result of a made-up run of stage 3, with its animations over.
inline void ShowResult(Player& player, const game::RunResult& run) {
  game::Facade& facade = game::Facade::Instance();
  if (facade.NowStageID != 3) {
    ASSERT_TRUE(LoadStage(player, 3, game::LoadType::Line, game::GameMode::Normal));
  }
  facade.uiManager->startByWaitPlayerInputPanel->Close();
  facade.ShowPlayerItemPanel();
  facade.uiManager->gameOverPanel->Show(run);
  game::FinishResultAnimations();
  player.Wait(0.5);
}

}  // namespace support
