#pragma once

#include <string_view>

#include "game/core/preferences.h"
#include "game/prelude.h"

namespace game {

/// Writes a line about the ads, while verbose logging is on.
inline void LogAds(std::string_view line) {
  if (Preferences::LogEnabled()) Log::Info("[AdsManager]{}", line);
}

}  // namespace game
