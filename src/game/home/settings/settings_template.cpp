/*
 * Builds the settings panel whenever its template is instantiated. `BuildSettingPanel` puts a
 * `SettingManager` on the root and passes it to the helpers, which bind their buttons to its
 * methods and store in its fields the handles it works with later. The rows stack in a scrolling
 * list in the order of the calls: two offer banners, the preferences, the about card and two rows
 * of small buttons. The sub-pages are built last, because the language page takes over a field
 * that the preferences fill.
 */
#include "game/ads/remove_ads.h"
#include "game/core/events/event_handler_helper.h"
#include "game/core/ui/small_helpers.h"
#include "game/economy/shop/offers.h"
#include "game/economy/vip/vip_panel.h"
#include "game/home/settings/setting_manager.h"
#include "game/home/settings/setting_panel_vip_button.h"
#include "game/home/settings/settings_pieces.h"
#include "game/home/stage_menu_panel.h"
#include "game/tools/gm_controller.h"

namespace game {
namespace {

namespace icon = kit::icon;

constexpr float kBannerHeight = 132;
constexpr float kPillHeight = 92;

/// A wide card that leads to an offer.
kit::ButtonWidget AddBanner(kit::Node rows, const char* key, const Paint& fill,
                            std::string_view picture) {
  // `key` serves both as the object's name and as the text key of its label. The picture spans 32
  // to 132 from the left, and the text starts at 176 to stay clear of it.
  BoxStyle style = kit::kCardStyle;
  style.fill = fill;
  auto banner = kit::Panel(rows, style).Named(key).Size(kit::kContentWidth, kBannerHeight);
  kit::Icon(banner, picture, 100).At(kit::kLeft, 32);
  kit::Label(banner, key, 46).Named("Text").AlignLeft().Fill({176, 16, 110, 16});
  kit::Icon(banner, icon::kNext, 36, kit::kText).At(kit::kRight, -40);
  return kit::Pressable(banner);
}

Handle<Object> AddVipBanner(kit::Node rows) {
  auto banner =
      AddBanner(rows, "free_vip_membership", {kit::kViolet, Color::Hex(0xb04fb8)}, "goods_vip");
  banner.Label().Add<SettingPanelVIPButton>();
  // The helper sits on the banner itself, so this click does not go through `SettingManager`.
  return banner.OnClick(banner.Add<VIPHelper>(), &VIPHelper::ShowVIPPanel2);
}

Handle<Object> AddRemoveAdsBanner(SettingManager& settings, kit::Node rows) {
  auto banner = AddBanner(rows, "settings_remove_ads", {kit::kCardLit, kit::kCard}, "goods_no_ads");
  banner.Add<PushClickRemoveAdsPanel>().panel = "203";
  banner.Add<RemoveAdsButton>();
  return banner.OnClick(settings, [] { PresentOffer(offer::kRemoveAds); });
}

Handle<Object> AddPreferences(SettingManager& settings, kit::Node rows) {
  auto card = SettingsCard(rows);
  // Adds one row whose whole width is the button, not just the switch. The switch's picture is
  // written through the `picture` reference straight into a field of `SettingManager`, and the
  // row's icon is returned for callers that need it.
  const auto addSwitch = [&](const char* key, std::string_view glyph, Handle<Image>& picture,
                             void (SettingManager::*flip)()) {
    const SettingsRow row(card, key, glyph);
    picture = row.AddSwitch();
    row.button.OnClick(settings, flip);
    return row.icon;
  };
  // Sound and music keep both handles, the switch in the field ending in 1 and the row's icon in
  // the one ending in 2. The two switches after them drop the icon.
  settings.SoundEffect2 =
      addSwitch("settings_sound", "", settings.SoundEffect1, &SettingManager::ControlSoundEffect);
  settings.BGM2 = addSwitch("settings_music", "", settings.BGM1, &SettingManager::ControlBGM);
  addSwitch("settings_vibration", icon::kVibration, settings.VibrateSwitchSprite,
            &SettingManager::OnClickVibrate);
  addSwitch("settings_chooser", icon::kFlag, settings.chooseModeSwitchImage,
            &SettingManager::OnClickChooseMode);

  SettingsRow(card, "settings_delay", icon::kHeadphones)
      .Leading()
      .OnClick(settings, &SettingManager::ShowMusicAdjustmentPanel);
  const SettingsRow language(card, "settings_language", icon::kGlobe);
  language.Leading().OnClick(settings, &SettingManager::ControlLanguage);
  // The language page copies this field when it is built, so the assignment has to come before
  // `BuildSettingsSubPages`.
  settings.NowLanguage = language.AddValue(52);
  return card;
}

/// Gives the mark of a newer version.
Handle<Object> AddAbout(SettingManager& settings, kit::Node rows) {
  auto card = SettingsCard(rows);
  SettingsRow(card, "settings_information", icon::kShield)
      .Leading()
      .OnClick(settings, &SettingManager::ControlInformation);
  SettingsRow(card, "settings_about", icon::kInfo)
      .Leading()
      .OnClick(settings, &SettingManager::ControlAboutUs);

  const SettingsRow version(card, "settings_version", icon::kDownload);
  version.button.OnClick(settings, &SettingManager::ShowUpdateHintPanel);
  version.AddValue(0).Add<GetAppVersion>();
  const Handle<Object> mark =
      kit::Badge(version.button, "update_action", kit::kRose, kit::kText, 28).At(kit::kRight, -170);
  // The handle is captured by value because the listener runs long after this function has
  // returned. It only switches the mark on.
  settings.showVersionHint.Add(settings, [mark] { mark->SetActive(true); });
  return mark;
}

kit::Widget<LayoutGroup> AddPillRow(kit::Node rows, std::string name) {
  return kit::Row(rows).Named(std::move(name)).Size(kit::kContentWidth, kPillHeight);
}

kit::ButtonWidget AddPill(kit::Node row, const char* key, std::string_view glyph) {
  // A width of 0 with `Grow` lets the pills of a row share its width, whatever the length of their
  // texts.
  return kit::QuietButton(row, key).WithIcon(glyph).Size(0, kPillHeight).Grow();
}

void AddBackupButtons(kit::Node rows) {
  auto row = AddPillRow(rows, "Backup");
  // Both buttons call this helper on the row rather than `SettingManager`.
  auto& events = row.Add<EventHandlerHelper>();
  AddPill(row, "settings_backup", icon::kCloud)
      .OnClick(events, &EventHandlerHelper::BtnBackupGameData);
  AddPill(row, "settings_restore", icon::kRetry)
      .OnClick(events, &EventHandlerHelper::BtnRestoreGameData);
}

void AddLinks(SettingManager& settings, kit::Node rows) {
  auto row = AddPillRow(rows, "Links");
  // Both handlers are static members, which is why they are passed without `&`.
  AddPill(row, "settings_store", icon::kStar).OnClick(settings, SettingManager::ClickToGP);
  AddPill(row, "settings_community", icon::kUser).OnClick(settings, SettingManager::ClickToFB);
}

void BuildSettingPanel(Object& root) {
  auto& settings = root.Add<SettingManager>();
  kit::Screen(root).Hidden();
  auto bg = kit::Group(root, "Bg");

  auto chooses = kit::Group(bg, "Chooses");
  chooses.Add<kit::Appear>(1.f);
  settings.chooses = chooses;
  kit::Label(chooses, "settings_title", 60).TopStrip(100, kSettingsHeader - 110, 160);
  GMController::AddTouchArea(kit::Child(chooses, "GM").TopStrip(100, kSettingsHeader - 110, 340));
  auto list = kit::ScrollList(chooses).Pivot(kit::kTop);
  // The list fills what the header and the tab bar leave free. With a screen 1920 high and a
  // header of 200, that is 1920 - 200 - 180 = 1540, starting 200 from the top.
  settings.viewport =
      list.TopStrip(kScreenSize.y - kSettingsHeader - kTabBarHeight, kSettingsHeader);
  auto rows = list.Content().Padding({0, 8});

  const auto vip = AddVipBanner(rows);
  const auto removeAds = AddRemoveAdsBanner(settings, rows);
  const auto preferences = AddPreferences(settings, rows);
  // The order here is not the one on screen, where the remove-ads banner stands above the
  // preferences. The last entry is the update mark, not the about card, and the call that makes it
  // also adds that card to the list, so it must stay after the other rows and before the backup
  // buttons.
  settings.buttons = {vip, preferences, removeAds, AddAbout(settings, rows)};
  AddBackupButtons(rows);
  AddLinks(settings, rows);
  BuildSettingsSubPages(settings, bg);
}

// `StageMenuPanel::InitSettingPanel` instantiates the panel by this name, so the two strings must
// match.
const RegisteredTemplate kSettings("pfb_SettingPanel", BuildSettingPanel);

}  // namespace
}  // namespace game
