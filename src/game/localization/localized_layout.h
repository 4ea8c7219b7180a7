#pragma once

#include "game/prelude.h"

#include "game/localization/localization_component.h"

namespace game {

/// Sizes its rectangle by language.
class LocalizationOverrideRectSize final : public LocalizationComponent {
 public:
  std::vector<LanguageMatch<Vec2>> overrideList;

  void Initialize() override;
  void OnLanguageChange(SystemLanguage language) override;

 private:
  Vec2 defaultSize;
};

/// Spaces the row on its object by language.
class LocalizationHoriLayoutGroupSpacing final : public LocalizationComponent {
 public:
  float defaultSpacing = 50;
  std::vector<LanguageMatch<float>> overrideList;

  void OnLanguageChange(SystemLanguage language) override;
};

}  // namespace game
