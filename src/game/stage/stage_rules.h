#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

/// How full the HUD's bar is, each crown interval being a third of it. `crownTimes` starts with
/// 0. Nothing for a song whose crowns give no thirds.
std::optional<float> CrownProgress(std::span<const float> crownTimes, float clock);

/// The same after `laps` laps, when the bar leads to the three cups.
std::optional<float> CupProgress(std::span<const float> crownTimes, float clock, int laps);

/// The tap nearest to `target`, or 0 when that is the last one or `target` is negative.
int NearestTapIndex(std::span<const float> tapTimes, float target);

/// The thresholds that `taken` reaches and `best` did not, by index.
std::vector<int> PassedMilestones(std::span<const int> thresholds, int best, int taken);

/// What the revive offer holds out to the player.
struct ReviveLure {
  /// A text with one placeholder.
  std::string_view key;
  int percent;
};

std::optional<ReviveLure> ChooseReviveLure(int percent, int bestPercent);

}  // namespace game
