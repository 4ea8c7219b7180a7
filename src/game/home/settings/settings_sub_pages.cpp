/*
 * Builds what opens from the settings panel: a language page, an information page and three text
 * windows, laid as children under one background node. The two pages carry an `InformationManager`
 * that handles their taps, and their handles go into `SettingManager`. The windows are stored
 * nowhere and are found by their position among the children, so the order in which things are
 * added to the background matters.
 */
#include "game/home/settings/information_manager.h"
#include "game/home/settings/setting_manager.h"
#include "game/home/settings/settings_pieces.h"
#include "game/localization/language_change_button.h"

namespace game {
namespace {

using enum SystemLanguage;

/// Each in its own words, so that a player can find theirs from any other.
constexpr std::pair<SystemLanguage, const char*> kLanguages[] = {
    {English, "English"},
    {German, "Deutsch"},
    {Spanish, "Español"},
    {French, "Français"},
    {Indonesian, "Bahasa Indonesia"},
    {Italian, "Italiano"},
    {Portuguese, "Português"},
    {Vietnamese, "Tiếng Việt"},
    {Russian, "Русский"},
    {Arabic, "العربية"},
    {Thai, "ไทย"},
    {Korean, "한국어"},
    {Japanese, "日本語"},
    {ChineseSimplified, "简体中文"},
    {ChineseTraditional, "繁體中文"},
};

kit::Place AddSubPage(kit::Node bg, std::string name) {
  auto page = kit::Group(bg, std::move(name)).Hidden();
  page.Add<kit::Appear>(1.f);
  // Both page builders fetch this with `Get` and dereference it unchecked, so it has to be added
  // here.
  page.Add<InformationManager>();
  return page;
}

void AddHeader(kit::Node page, const char* title) {
  auto header = kit::Child(page, "Close").TopStrip(100, kSettingsHeader - 110);
  kit::BackButton(header).Named("Close").At(kit::kLeft, kit::kMargin);
  kit::Label(header, title, 60).Fill({160, 0});
}

Handle<Object> BuildLanguagePage(const SettingManager& settings, kit::Node bg) {
  auto page = AddSubPage(bg, "Language");
  auto& manager = *page.GetObject().Get<InformationManager>();
  // `AddPreferences` assigns this field of the settings, so it must have run before this page is
  // built.
  manager.NowLanguage = settings.NowLanguage;

  auto view = kit::Grid(page, 2, {492, 150}, Vec2(kit::kGap)).Named("View");
  // One group on the grid holds the toggles of all entries, so choosing a language switches the
  // previous one off.
  auto& group = view.At(kit::kTop, 0, -kSettingsHeader - 30).Add<ToggleGroup>();
  for (const auto& [language, name] : kLanguages) {
    auto entry = kit::Panel(view, kit::kCardStyle).Named(LanguageName(language));
    auto toggle = kit::Toggleable(kit::Group(entry, "Button"), &group);
    toggle.OnChange(manager, &InformationManager::ChanggeLanguages);
    // Closing hangs on the click, not on the change, so a tap on the language already chosen can
    // close the page too.
    toggle.OnClick(manager, &InformationManager::close);
    // The entries share the same two callbacks; this component is what tells them apart.
    toggle.Add<LanguageChangeButton>().language = language;
    kit::Icon(toggle, "icon_normal", 52).Named("Button").At(kit::kRight, -32);
    // `Literal` shows the name as written, where a plain string such as "settings_language" is a
    // text key.
    kit::Label(entry, kit::Literal(name), 40).Named("Text").AlignLeft().Fill({40, 10, 100, 10});
  }
  // Fifteen languages in two columns leave one cell over, and this globe takes it as the sixteenth
  // item.
  kit::Icon(kit::Child(view, "End"), kit::icon::kGlobe, 72, kit::kUnearned);
  AddHeader(page, "settings_language");
  return page;
}

Handle<Object> BuildInformationPage(kit::Node bg) {
  auto page = AddSubPage(bg, "Information");
  auto& manager = *page.GetObject().Get<InformationManager>();
  kit::Hero(page, kit::icon::kShield, 280, kit::kIce).At(kit::kTop, 0, -kSettingsHeader - 170);
  auto card = SettingsCard(page).At(kit::kTop, 0, -kSettingsHeader - 620);
  SettingsRow(card, "settings_privacy", kit::icon::kShield)
      .Leading()
      .OnClick(manager, &InformationManager::ToPolicy);
  SettingsRow(card, "settings_terms", kit::icon::kDocument)
      .Leading()
      .OnClick(manager, &InformationManager::ToTerm);
  AddHeader(page, "settings_information");
  return page;
}

/// A dialog in the place that `ShowPoPWindow` looks for it, with its title where that expects it.
kit::Dialog AddWindow(kit::Node bg, SettingManager::Window number, std::string name) {
  while (bg.GetObject().ChildCount() <= number) kit::Child(bg, "Unused").Hidden();
  // The fillers bring the child count to `number` + 1, so the window lands one past its number:
  // with three children and number 5, three fillers make six, and the window is child 6. Once
  // there are more children than that, no filler is added and the window simply goes last, so
  // windows have to be added in rising order of number.
  Object& window = kit::Group(bg, std::move(name)).Hidden();
  const kit::Dialog dialog(window);
  dialog.Title();
  dialog.CloseButton().OnClick(window, [&window] { window.SetActive(false); });
  dialog.GetObject().SetParent(&dialog.Shade().GetObject(), false);
  return dialog;
}

void AddCredit(const kit::Dialog& dialog, const char* heading, const char* names) {
  auto credit = kit::Column(dialog, 4).Stretch();
  kit::Label(credit, heading, kit::kSmall, kit::kGold);
  kit::Label(credit, kit::Literal(names), 30, kit::kMuted);
}

void BuildAboutWindow(kit::Node bg) {
  const kit::Dialog about = AddWindow(bg, SettingManager::kAboutWindow, "About");
  about.Hero("logo_mark", kit::kViolet, 220);
  kit::Label(about, kit::Literal("Orvanta " + AppVersion()), kit::kHeading);
  about.Body("about_text").FontSize(36);
  kit::Divider(about);
  AddCredit(about, "about_fonts",
            "Quicksand © The Quicksand Project Authors\nNoto © The Noto Project Authors\n"
            "SIL Open Font License 1.1");
  AddCredit(about, "about_instruments",
            "MuseScore_General © S. Christian Collins\n"
            "FluidR3 © Frank Wen, Michael Cowgill\nMIT License");
}

}  // namespace

// The pages come first and take up child positions ahead of the windows.
void BuildSettingsSubPages(SettingManager& settings, kit::Node bg) {
  settings.LanguagesPanel = BuildLanguagePage(settings, bg);
  settings.informationPanel = BuildInformationPage(bg);
  AddWindow(bg, SettingManager::kPrivacyWindow, "Privacy").Body("privacy_text").FontSize(38);
  AddWindow(bg, SettingManager::kTermsWindow, "Terms").Body("terms_text").FontSize(38);
  BuildAboutWindow(bg);
}

}  // namespace game
