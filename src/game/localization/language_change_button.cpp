/*
 * Keeps a toggle and its mark in step with the chosen language, and switches the language when the
 * toggle is turned on.
 */
#include "game/localization/language_change_button.h"

#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"

namespace game {

void LanguageChangeButton::OnStart() {
  if (!image) image = Owner().GetInChildren<Image>();
  const bool current = SimpleLocalization::Instance().Language() == language;
  auto& toggle = Owner().GetOrAdd<Toggle>();
  toggle.SetOn(current);
  // Draws the mark without switching anything, since a toggle that starts on already matches the
  // language. Listening begins afterwards, so setting the initial state does not call back here.
  ChangeLanguage(current);
  toggle.onValueChanged.Add(*this, &LanguageChangeButton::ChangeLanguage);
}

void LanguageChangeButton::ChangeLanguage(bool on) {
  Facade& facade = Game();
  // Turning a toggle off just changes its mark; the switch comes from the one turned on.
  if (on && SimpleLocalization::Instance().Language() != language) facade.ChangeLanguage(language);
  image->sprite = facade.GetSprite(on ? "icon_select" : "icon_normal");
}

}  // namespace game
