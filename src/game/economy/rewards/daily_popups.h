#pragma once

#include "game/prelude.h"

namespace game {

class OldUserComebackPanel;

/// The pop-ups that greet a returning player, and the guards that keep them off each other.
class DailyPopups {
 public:
  Handle<OldUserComebackPanel> oldUserComebackPanel;
  bool welcomePanelInPopoutList = false;

  /// The last sign-in; two days before the install until there has been one.
  DateTime finalSignInTime() const;
  void SetFinalSignInTime(DateTime time);

  bool SignPanelShowAble() const;
  bool LotteryPanelShowAble() const;
  bool VIPPanelShowAble() const;
  bool WelcomeBackPanelShowAble() const;

  /// Shows the day's sign-in, or after its week the wheel.
  void AddPopoutDailyRewardPanel();
  /// Queues the daily stage offer, once.
  void AddPopoutWelcomePanel();
  void ShowWelcomeBackPanel();

  /// Gives at most one gift for one absence.
  void ShowOldUserComeBackPanel();
  void CloseOldComebackPanel();

  /// Arms the rate prompt for the next menu load, if it may be shown.
  void TryShowPraisePanel();
  void OnClickPraisePanelRate();
};

}  // namespace game
