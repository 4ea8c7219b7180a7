#pragma once

#include "game/prelude.h"

#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"

namespace game {

/// Shows the localized text of `key`, with `args` in its placeholders, for a few seconds.
template <class... Args>
void ShowToast(float seconds, std::string_view key, const Args&... args) {
  Game().ShowMessagePanel(SimpleLocalization::GetTextFixArabic(key, args...), false, true, seconds);
}

}  // namespace game
