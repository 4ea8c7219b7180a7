/*
 * Swaps a settings sub-page with the page it covers, opens the two legal documents and moves the
 * language tick. OnStart has to run before CloseThis, because it finds `parents`. The language
 * handlers learn what was pressed from Ui::Selected().
 */
#include "game/home/settings/information_manager.h"

#include "game/core/shortcuts.h"
#include "game/home/settings/setting_manager.h"
#include "platform/services.h"

namespace game {
namespace {

// A pointer to the member lets one argument serve both the test for an empty address and the call
// to OpenPage.
void OpenDocument(std::string platform::Addresses::* page, SettingManager::Window builtIn) {
  if ((platform::Services::Current().addresses.*page).empty()) {
    Game().settingManager->ShowPoPWindow(builtIn);
  } else {
    Game().OpenPage(page);
  }
}

}  // namespace

void InformationManager::OnStart() {
  parents = Owner().Parent()->Child(0);
  parents->SetActive(false);
  Owner().Find("Close/Close")->Get<Button>()->onClick.Add(*this, &InformationManager::CloseThis);
  if (Owner().Name() != "Language") return;
  const Object& view = *Owner().Find("View");
  // The last child of the view is left out: of six, the first five are kept.
  for (int i = 0; i < view.ChildCount() - 1; ++i) toggles.push_back(view.Child(i));
}

void InformationManager::ToPolicy() {
  OpenDocument(&platform::Addresses::privacyPolicy, SettingManager::kPrivacyWindow);
}

void InformationManager::ToTerm() {
  OpenDocument(&platform::Addresses::termsOfService, SettingManager::kTermsWindow);
}

void InformationManager::CloseThis() {
  parents->SetActive(true);
  Owner().SetActive(false);
}

void InformationManager::close() {
  const Object* pressed = Ui::Selected();
  const Object* name =
      pressed && pressed->Name() == "Button" ? pressed->Parent()->Find("Text") : nullptr;
  // A press on anything but a "Button" with a "Text" beside it leaves the page open.
  if (!name) return;
  NowLanguage->SetText(name->Get<Text>()->GetText());
  CloseThis();
}

void InformationManager::ChanggeLanguages(bool) {
  const Object* pressed = Ui::Selected();
  if (!pressed || !pressed->IsWithin(*Owner().Find("View"))) return;
  for (const auto& entry : toggles) {
    entry->Find("Button/Button")->Get<Image>()->sprite =
        Game().GetSprite(pressed->IsWithin(*entry) ? "icon_select" : "icon_normal");
  }
}

}  // namespace game
