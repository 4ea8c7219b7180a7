/*
 * Passes a language change to a world text's configs and expands, then sets its own text, font and
 * size.
 */
#include "game/localization/localization_text_mesh.h"

namespace game {

void LocalizationTextMesh::OnLanguageChange(SystemLanguage language) {
  for (const auto& config : overrideList) config->OnLanguageChange(language, *this);
  for (const auto& expand : expandList) expand->OnLanguageChange(language, *this);
  if (keyEnabled) SetText(SimpleLocalization::GetTextFixArabic(key));
  // Comes after the overrides, so this font replaces one they set through SetFont.
  SetFont(SimpleLocalization::Instance().FirstFont(language == SystemLanguage::Thai
                                                       ? SimpleLocalization::kThaiFont
                                                       : SimpleLocalization::kOtherFont));
  if (key == "2") SetSize(24);
}

}  // namespace game
