#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

/// How often one kind of launch may be interrupted.
struct InterstitialPacing {
  bool enabled = false;
  /// The plays that must be exceeded before the run's first interstitial, and before later ones.
  int firstPlays = 0;
  int laterPlays = 0;
  /// Once more than this has passed, one is due however few the plays.
  std::optional<int> seconds;
};

/// What has happened since the last interstitial, or since the start.
struct InterstitialHistory {
  int shown = 0;
  int plays = 0;
  double seconds = 0;
};

constexpr bool InterstitialIsDue(const InterstitialPacing& pacing,
                                 const InterstitialHistory& history) {
  if (!pacing.enabled) return false;
  if (history.plays > (history.shown == 0 ? pacing.firstPlays : pacing.laterPlays)) return true;
  return pacing.seconds && history.seconds > *pacing.seconds;
}

}  // namespace game
