/*
 * Applies language-dependent fonts, positions and texts to a label, either from a shared config or
 * from components on the label's object.
 */
#include "game/localization/localization_overrides.h"

namespace game {

void LocalizationOverrideFont::OnLanguageChange(SystemLanguage language,
                                                ILocalizationTextOverrideAble& able) const {
  // Thai needs an entry in the list too, although its font is then replaced by the shared Thai
  // one. Without an entry the label keeps its font.
  const Font* font = FindMatch(matchList, language);
  if (!font) return Log::Info("没找到字体:{}", LanguageName(language));
  able.SetFont(language == SystemLanguage::Thai
                   ? SimpleLocalization::Instance().FirstFont(SimpleLocalization::kThaiFont)
                   : *font);
}

void LocalizationOverrideExpandPosition::OnLanguageChange(SystemLanguage language,
                                                          ILocalizationTextOverrideAble&) {
  const Vec3 position = MatchOr(overrideList, language, defaultPosition);
  local ? target->SetLocalPosition(position) : target->SetPosition(position);
}

void LocalizationOverrideExpandText::OnLanguageChange(SystemLanguage language,
                                                      ILocalizationTextOverrideAble& able) {
  std::string text = SimpleLocalization::GetText(key);
  // The hook sees the plain translation and ForDisplay runs last, so whatever the hook appends is
  // prepared for display as well.
  if (onLanguageChangeAction) text = onLanguageChangeAction(text);
  if (auto* label = Owner().Get<Text>(); label && language == SystemLanguage::Thai) {
    label->SetFont(SimpleLocalization::Instance().FirstFont(SimpleLocalization::kThaiFont));
  }
  able.SetText(SimpleLocalization::ForDisplay(std::move(text)));
}

void LocalizationOverrideExpandTextAdd::OnCreate() {
  // Replaces any hook already set on the text. The handle is checked at each call, so the
  // translation passes unchanged once this component is gone, and addValue is read then, so a
  // later value shows at the next language change.
  text->onLanguageChangeAction = [self = Handle(*this)](const std::string& translated) {
    return self ? translated + self->addValue : translated;
  };
}

}  // namespace game
