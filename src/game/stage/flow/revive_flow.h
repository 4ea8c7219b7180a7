#pragma once

#include "game/prelude.h"

namespace game {

class StageController;

/// The player's death, the revive offer and the three ways to pay for it.
class ReviveFlow {
 public:
  /// Ends the run now, with or without the revive offer.
  void PlayerDie(bool revive);
  void OnPlayerDie(StageController& controller, bool canRevive);

  void ShowRevivePanel();
  void CloseRevivePanel();

  /// False when a buy panel opened instead.
  bool OnClickReviveAtRevivePanel();
  bool OnClickReviveAtRevivePanelWithDiamond();
  void OnClickReviveByRewardAdButton();
  void OnReviveByRewardAdFinish();
  /// For an abandoned ad.
  bool ShowReviveByDiamondButtonAtRevivePanel();
  void ShowBuyRevivePanelAndStopRevivePanelTimeCount();
  void ShowBuyEnergyPanelAndStopRevivePanelTimeCount();

  void ReviveAfterPlayAnim();
  void ReviveAfterPlayAnimWithDiamond();
  /// `withRevive` spends a revive item.
  void Revive(bool withRevive);
};

}  // namespace game
