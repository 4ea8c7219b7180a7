#pragma once

#include "game/prelude.h"

namespace game {

/// The way from the logo to the first menu.
class StartUp {
 public:
  /// Start-up and the first menu load have finished.
  bool inited = false;
  bool logoPlaying = true;
  bool languageInited = false;
  Handle<Object> logoGO;
  Signal<> onSetupFinish;
  DateTime InstallTime;

  /// "30" on the day of the installation, else "31".
  std::string GetUserInfo() const { return std::to_string(UserType()); }
  int UserType() const { return IsNewUser() ? 30 : 31; }
  bool IsNewUser() const { return InstallTime.Date() == DateTime::Now().Date(); }
  bool IsFirstOpenGame() const;

  void ShowStageMenuPanelCallByInit();

 protected:
  /// Counts the opening, and fills in what a new player's profile lacks.
  void PrepareProfile();
  Task TaskPlayLogoAnimation();
  Task TaskSetup();

 private:
  Task LoadMenu(float setupStart);
};

}  // namespace game
