/*
 * Backs the console's requests to step through languages, open the rate prompt and list the stage
 * ids, using what the facade already holds.
 */
#include "game/tools/console/console_aids.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/stage_config.h"
#include "game/home/settings/setting_manager.h"
#include "game/localization/language_change_button.h"

namespace game {

void LanguageCycle::GMLanguage() {
  Facade& facade = Game();
  // The list is read from the settings page once, then reused.
  if (alllanguages.empty()) {
    Object& list = *facade.settingManager->LanguagesPanel->Child(0);
    for (const auto* entry : list.GetAllInChildren<LanguageChangeButton>()) {
      alllanguages.push_back(entry->language);
    }
  }
  // The step comes before the choice: with three languages, the entries go 1, 2, 0.
  if (!alllanguages.empty()) facade.ChangeLanguage(alllanguages[++t % alllanguages.size()]);
}

void ConsoleAids::ShowRatePanel() { Game().uiManager->ShowPraisePanel(); }

std::vector<int> ConsoleAids::GetStageSceneNameList() const {
  std::vector<int> ids;
  for (const auto& stage : Game().stageConfig->stageList) ids.push_back(stage->id);
  return ids;
}

void ConsoleAids::DrawLanguageButton() {
  // Any value but 1 skips the call that draws the button.
  if (OpenLanguageChangge == 1 && Overlay::Button({{800, 100}, {1000, 200}}, "语言")) GMLanguage();
}

}  // namespace game
