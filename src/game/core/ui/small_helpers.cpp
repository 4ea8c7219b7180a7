/*
 * Small components that act on their own object at start, except EscapeListener, which polls the
 * back key.
 */
#include "game/core/ui/small_helpers.h"

#include "game/core/shortcuts.h"

namespace game {

void TextColor::OnStart() {
  // Colours the text at once, since the event only brings later updates.
  ChanggeColor();
  EventHandler::RegisterEvent(EventConst::UpdateTextColor, *this, &TextColor::ChanggeColor);
}

void TextColor::ChanggeColor() { Owner().GetOrAdd<Text>().color = Game().BGColor(); }

void EscapeListener::Update() {
  if (!Input::BackPressed()) return;
  Log::Info("11");
  if (action) action();
}

void GetAppVersion::OnStart() { Owner().GetOrAdd<Text>().SetText(AppVersion()); }

void PasystemManger::OnStart() { Owner().SetActive(!Game().StorePanelActive()); }

}  // namespace game
