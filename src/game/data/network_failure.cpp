/*
 * Gives the failure text for callers to pass on, and shows the same text as a toast.
 */
#include "game/data/network_failure.h"

#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"

namespace game {

std::string NetworkFailureText() {
  // The key has no-break spaces; with ordinary spaces it would be a different key.
  return SimpleLocalization::GetTextFixArabic(
      "Net-connection\u00A0failed,\u00A0please\u00A0try\u00A0later.");
}

void ShowNetworkFailureToast() {
  constexpr float kSeconds = 5;
  Facade& facade = Game();
  facade.ShowMessageIconToastPanel(NetworkFailureText(), facade.GetSprite("spr_no_network"),
                                   kSeconds);
}

}  // namespace game
