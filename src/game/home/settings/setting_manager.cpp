/*
 * Runs the settings page. The switch handlers flip a stored value, then redraw the switch from
 * what was stored, while other handlers swap the rows in `chooses` for a sub-page. OnStart creates
 * the calibration panel before subscribing to the closing action, whose handler uses it. The panel
 * calls back into MakeWayForCalibration, which mutes the music and clears the surroundings when it
 * opens, and brings them back when it closes.
 */
#include "game/home/settings/setting_manager.h"

#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/home/settings/new_music_adjustment_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/localization/localization_text_v2.h"
#include "game/services/vibration.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

/// What the list loses along with its remove-ads button.
constexpr float kRemoveAdsRoom = 180;

void ShowSwitch(Image& image, bool on) {
  image.sprite = Game().GetSprite(on ? "icon_ON" : "icon_off");
}

void ShowSoundRow(Image& toggle, Image& speaker, bool on) {
  ShowSwitch(toggle, on);
  speaker.sprite = Game().GetSprite(on ? "icon_set_se" : "icon_set_se02@2x");
}

/// The text that many first children below `object`, or null.
Text* TextBelow(const Object* object, int levels) {
  while (object && levels-- > 0) object = object->Child(0);
  return object ? object->Get<Text>() : nullptr;
}

}  // namespace

void SettingManager::OnStart() {
  buttons.back()->SetActive(false);
  // The version may have been found before this page started listening, so the flag is checked as
  // well as the event.
  if (Game().newVersionFind) showVersionHint();
  EventHandler::RegisterEvent(EventConst::NewVersion, *this,
                              [this](const NewVersionData&) { showVersionHint(); });
  // Taken before Update can shrink the viewport, as the height that it subtracts from.
  size = viewport->Size();

  CreateMusicAdjustmentPanel();
  Game().onCloseSettingAction.Add(*this, [this] {
    // Close() calls back even if the panel was not open, so MakeWayForCalibration(false) runs here
    // too and brings back the rows that a sub-page had hidden.
    musicAdjustmentPanel->Close();
    LanguagesPanel->SetActive(false);
    informationPanel->SetActive(false);
  });

  LocalizationTextV2::Bind(*NowLanguage, LanguageName(SimpleLocalization::Instance().Language()));
  UpdateSoundUI();
  UpdateVibrateUI();
  UpdateChooseModeUI();
}

void SettingManager::Update() {
  if (!Game().RemovePopAds()) return;
  buttons[kRemoveAdsButton]->SetActive(false);
  // This repeats on every update, so it starts from the saved height: 1200 stays at 1020 instead
  // of losing another 180 each time.
  viewport->SetSizeDelta({0, size.y - kRemoveAdsRoom});
}

void SettingManager::CreateMusicAdjustmentPanel() {
  musicAdjustmentPanel = Instantiate<NewMusicAdjustmentPanel>("pfb_NewMusicAdjustmentPanel");
  musicAdjustmentPanel->Owner().KeepAcrossScenes();
  // The panel reads and writes the delay through these callbacks and keeps no copy of its own.
  musicAdjustmentPanel->Setup(
      [] { return Game().MusicDelay(); }, [](float delay) { Game().SetMusicDelay(delay); },
      [this] { MakeWayForCalibration(true); }, [this] { MakeWayForCalibration(false); });
}

void SettingManager::MakeWayForCalibration(bool calibrating) {
  Facade& game = Game();
  // A change of tab can bring up an ad, whose silence is not this page's to end.
  if (calibrating || !AdsManager::Instance().playing) {
    game.SetBGMMute(calibrating);
    game.SetTryListenBGMMute(calibrating);
  }
  chooses->SetActive(!calibrating);
  if (calibrating) {
    game.ClosePlayerItemPanel();
  } else {
    game.ShowPlayerItemPanel();
  }
  Panels().stageMenuPanel->tabCanvas->SetEnabled(!calibrating);
}

void SettingManager::ControlSoundEffect() {
  Game().SetSoundEffect(!Game().SoundEffect());
  UpdateSoundUI();
}

void SettingManager::ControlBGM() {
  Facade& game = Game();
  game.SetBGM(!game.BGM());
  UpdateSoundUI();
  // The mute is the opposite of the setting just stored, so the change is applied at once.
  game.SetBGMMute(!game.BGM());
}

void SettingManager::OnClickVibrate() {
  // Only 1 counts as on; any other value is turned into 1.
  Profile().SetVibrate(Profile().Vibrate() == 1 ? 0 : 1);
  // Read after the change, so the phone buzzes as a sample only when vibration has just been
  // turned on.
  if (Profile().Vibrate() == 1) Vibration::Vibrate(30);
  UpdateVibrateUI();
}

void SettingManager::OnClickChooseMode() {
  Profile().SetChooseMode(Profile().ChooseMode() == 1 ? 0 : 1);
  UpdateChooseModeUI();
}

void SettingManager::UpdateSoundUI() {
  ShowSoundRow(*SoundEffect1, *SoundEffect2, Game().SoundEffect());
  ShowSoundRow(*BGM1, *BGM2, Game().BGM());
}

void SettingManager::UpdateVibrateUI() {
  ShowSwitch(*VibrateSwitchSprite, Profile().Vibrate() == 1);
}

void SettingManager::UpdateChooseModeUI() {
  ShowSwitch(*chooseModeSwitchImage, Profile().ChooseMode() == 1);
}

void SettingManager::ControlLanguage() {
  LanguagesPanel->SetActive(true);
  chooses->SetActive(false);
}

void SettingManager::ControlInformation() {
  informationPanel->SetActive(true);
  chooses->SetActive(false);
}

void SettingManager::ShowMusicAdjustmentPanel() { musicAdjustmentPanel->Show(); }

void SettingManager::ShowPoPWindow(int i) {
  // Child 0 holds the rows, so window 7 is child 8. The order in which the children are built has
  // to agree with `Window`.
  Object* window = Owner().Child(0)->Child(i + 1);
  Text* title = TextBelow(window, 3);
  // The label must be the first child of the pressed control, as SettingsRow arranges.
  const Text* label = TextBelow(Ui::Selected(), 1);
  // Both texts are needed before anything changes, so a press without a label opens no window.
  if (!title || !label) return;
  title->SetText(label->GetText());
  window->SetActive(true);
}

void SettingManager::ShowUpdateHintPanel() {
  if (Game().newVersionFind) Game().ShowUpdateHintPane("setting");
}

bool SettingManager::AppExists(const std::string& pageName) {
  return std::ranges::count(platform::Services::Current().device->InstalledApps(), pageName) > 0;
}

void SettingManager::ClickToFB() {
  // The result is only logged; the page is opened either way.
  Log::Info("The social network's application is installed: {}",
            AppExists(platform::Services::Current().addresses.socialApp));
  Game().OpenPage(&platform::Addresses::socialPage);
}
void SettingManager::ClickToGP() { Game().OpenPage(&platform::Addresses::storePage); }

}  // namespace game
