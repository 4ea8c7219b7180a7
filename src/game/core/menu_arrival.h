#pragma once

#include "game/prelude.h"

namespace game {

/// What happens each time the player arrives in the menu, and the pop-ups that wait for that.
class MenuArrival {
 public:
  /// Cleared when a stage has loaded.
  bool menuSceneLoaded = false;
  Signal<> onMenuSceneLoaded;

  bool callShowHomePanel = false;
  bool callShowInsAD = false;
  bool oldUserComeBack = false;
  bool showPraisePanelOnMenuSceneLoaded = false;
  bool showSignPanelOnMenuSceneLoaded = false;
  bool showWelcomeBackPanelOnMenuSceneLoaded = false;
  bool stopMenuBGMPlay4WelcomePanel = false;
  /// The cross-promotion panel is showing.
  bool isShowAdPanel = false;
  /// The next arrival is the first of this run.
  bool firstLoaded = true;
  /// Returns from a stage since the last automatic VIP offer.
  int count4Stage2Menu = 0;

  void OnSceneLoaded();

 private:
  void StartMenuMusic();
  void ShowWaitingPopups();
};

}  // namespace game
