#pragma once

#include "game/economy/unlock/unlock_stage_param.h"
#include "game/prelude.h"

namespace game {

struct Stage;

/// Every way in which a locked stage becomes playable.
class StageUnlocks {
 public:
  /// The rule behind the last unlock pop-up: "crown" or "snow".
  std::string unlock = "crown";
  /// The crown step announced last, so that it is not announced twice in a row.
  int lastunlockcrown = 0;
  /// The stage that a running ad will unlock, and whether the result screen asked for it.
  int unlockWithADTargetStageID = 0;
  bool unlockStageWithADInGameOverPanel = false;

  void UnlockStage(int id);
  void UnlockStageBySaveDataLoad(int id);
  void UnlockStageAndShowUnlockPanel(const std::vector<UnlockStageParam>& param, int levelID);
  void HideStageUnlockPanel();

  void TryUnlockStageWithCrown();
  /// For the console: as if the player had that many crowns.
  void TryUnlockStageWithCrown(int crowns);
  void TryUnlockStageWithSnow();
  /// Shows the starter stages after the first play; it unlocks nothing.
  void ShowUnlockPanelCallByFirstPlayLitterStar();

  /// `rec` marks the daily hot button.
  void TryBuyStageWithDiamond(int stageID, bool rec);
  void PlayStageByAd(int id, bool rec);
  void OnGameStageTryUnlcokDiamondStage(int stageID);
  void OnGameStageUnlockADStage();

  /// The first locked ad stage, else the first locked diamond stage, else null.
  Stage* GetLockADOrDiamondStage() const;
  int allUnlockStageCount() const;

  bool ISNew_Unlock() const;
  std::string Channel() const;
};

/// A stage's card, with both thresholds 0.
UnlockStageParam CardOf(const Stage& stage);

}  // namespace game
