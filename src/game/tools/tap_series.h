#pragma once

#include "game/prelude.h"

namespace game {

/// Counts quick taps, for what is hidden behind ten of them.
struct TapSeries {
  static constexpr int kTaps = 10;

  /// True for the tap that completes a series. One that comes `gap` seconds late begins a new one.
  bool CountTap(float gap) {
    count = Time::Now() - finalTime < gap ? count + 1 : 1;
    finalTime = Time::Now();
    count %= kTaps;
    return count == 0;
  }

  int count = 0;
  /// Of the last tap.
  float finalTime = 0;
};

}  // namespace game
