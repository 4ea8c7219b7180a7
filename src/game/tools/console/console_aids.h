#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// Steps through the languages, in the order of the settings page.
class LanguageCycle {
 public:
  void GMLanguage();

  std::vector<SystemLanguage> alllanguages;
  /// The entry that was chosen last.
  int t = 0;
};

/// What the developers' console asks of the Facade.
class ConsoleAids : public LanguageCycle {
 public:
  /// 1 shows a button over every screen that steps to the next language.
  int OpenLanguageChangge = 0;

  /// Opens the rate prompt, whatever its rules say.
  void ShowRatePanel();
  std::vector<int> GetStageSceneNameList() const;

 protected:
  void DrawLanguageButton();
};

}  // namespace game
