/*
 * Sets a rectangle's size or a row's spacing to the language's entry, or else to a default.
 */
#include "game/localization/localized_layout.h"

namespace game {

void LocalizationOverrideRectSize::Initialize() {
  // Must run before the first language change, or an override's size would become the default.
  defaultSize = RectTransform::Of(Owner()).SizeDelta();
}

void LocalizationOverrideRectSize::OnLanguageChange(SystemLanguage language) {
  RectTransform::Of(Owner()).SetSizeDelta(MatchOr(overrideList, language, defaultSize));
}

void LocalizationHoriLayoutGroupSpacing::OnLanguageChange(SystemLanguage language) {
  if (auto* layout = Owner().Get<LayoutGroup>()) {
    layout->Edit().spacing.x = MatchOr(overrideList, language, defaultSpacing);
  }
}

}  // namespace game
