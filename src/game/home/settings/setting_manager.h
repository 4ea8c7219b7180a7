#pragma once

#include "game/prelude.h"

namespace game {

class NewMusicAdjustmentPanel;

/// The settings page. Its first child holds the rows, then the sub-pages and the pop windows.
class SettingManager final : public Component {
 public:
  /// The numbers of the pop windows.
  enum Window { kPrivacyWindow = 7, kTermsWindow, kAboutWindow };
  /// The place in `buttons` of the one that removes ads.
  static constexpr int kRemoveAdsButton = 2;

  /// The last is hidden at the start.
  std::vector<Handle<Object>> buttons;
  Handle<Object> chooses, LanguagesPanel, informationPanel;
  Handle<Text> NowLanguage;
  Handle<RectTransform> viewport;
  /// The switch and the loudspeaker of the two sound rows.
  Handle<Image> SoundEffect1, SoundEffect2, BGM1, BGM2;
  Handle<Image> VibrateSwitchSprite, chooseModeSwitchImage;
  Handle<NewMusicAdjustmentPanel> musicAdjustmentPanel;
  /// A newer version is known.
  Signal<> showVersionHint;

  void ControlSoundEffect();
  void ControlBGM();
  void OnClickVibrate();
  void OnClickChooseMode();
  void UpdateVibrateUI();
  void UpdateChooseModeUI();

  void ControlLanguage();
  void ControlInformation();
  void ShowMusicAdjustmentPanel();
  void ControlAboutUs() { ShowPoPWindow(kAboutWindow); }
  /// The window takes its title from the button that was pressed.
  void ShowPoPWindow(int i);
  void ShowUpdateHintPanel();

  /// Open the game's page on its social network and in its store.
  static void ClickToFB();
  static void ClickToGP();
  /// Whether an application of that id is installed.
  static bool AppExists(const std::string& pageName);

 private:
  void OnStart() override;
  void Update() override;
  void CreateMusicAdjustmentPanel();
  void MakeWayForCalibration(bool calibrating);
  void UpdateSoundUI();

  Vec2 size{0};
};

}  // namespace game
