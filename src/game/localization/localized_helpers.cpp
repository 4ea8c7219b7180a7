/*
 * Keeps a share text translated, shapes an Arabic text at start, and lays out sample characters in
 * given fonts.
 */
#include "game/localization/localized_helpers.h"

#include "game/services/share_button.h"

namespace game {

void LocalizationTextSupplement::OnLanguageChange(SystemLanguage) {
  if (auto* button = Owner().Get<ShareButton>()) {
    button->shareText = SimpleLocalization::GetText("Amazing Game!! Let's play together!!");
  }
}

void ArabicStaticTextFix::OnStart() {
  if (auto* text = Owner().Get<Text>()) text->SetText(FixArabic(text->GetText()));
}

void FontTextureCacheHelper::OnLanguageChange(SystemLanguage language) {
  const bool english = language == SystemLanguage::English;
  // The exchange empties the list, so its fonts are laid out at the first matching change and
  // later ones find nothing to do.
  for (const Font& font : std::exchange(english ? englishFonts : otherFonts, {})) {
    TextLayout(english ? "123456789 %GODMISPRFECT" : "123456789% ",
               {.font = font, .size = 23, .bold = false});
  }
}

}  // namespace game
