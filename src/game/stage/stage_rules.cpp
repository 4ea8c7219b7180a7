/*
 * Computes the bar's thirds, the revive tap, the passed milestones and the revive offer from the
 * arguments alone, without reading any stage state.
 */
#include "game/stage/stage_rules.h"

namespace game {
namespace {

constexpr float kThird = 1.f / 3;

}  // namespace

std::optional<float> CrownProgress(std::span<const float> c, float clock) {
  if (c.size() < 4) return {};
  const auto k = std::max<ptrdiff_t>(0, std::ranges::upper_bound(c, clock) - c.begin() - 1);
  if (k >= 3) return 1.f;
  // With crowns at 20, 40 and 60 a clock of 30 gives k = 1 and 1/3 + 0.5/3 = 0.5.
  return k * kThird + InverseLerp(c[k], c[k + 1], clock) * kThird;
}

std::optional<float> CupProgress(std::span<const float> c, float clock, int laps) {
  if (laps > 2) return 1.f;
  // Equal times would make the last line divide by zero.
  if (c.size() < 4 || c[3] == c[1]) return {};
  if (laps == 2) return clock < c[2] ? 2 * kThird + clock / c[2] * kThird : 1.f;
  if (clock < c[1]) return clock / c[1] * kThird;
  return kThird + (clock - c[1]) / (c[3] - c[1]) * kThird;
}

int NearestTapIndex(std::span<const float> tapTimes, float target) {
  if (target < 0 || tapTimes.empty()) return 0;
  float nearest = std::abs(target - tapTimes[0]);
  for (size_t i = 0; i < tapTimes.size(); ++i) {
    const float distance = std::abs(target - tapTimes[i]);
    if (distance == 0) continue;
    if (distance <= nearest) {
      nearest = distance;
    } else if (nearest > 0) {
      // The tap before the first one that is farther away, so the times have to ascend: for 2.2
      // among 1, 2 and 3 this returns 1.
      return static_cast<int>(i) - 1;
    }
  }
  return 0;
}

std::vector<int> PassedMilestones(std::span<const int> thresholds, int best, int taken) {
  std::vector<int> passed;
  for (int i = 0; i < std::ssize(thresholds); ++i) {
    // With thresholds 3, 7, 15 and 20, a best of 5 and 16 taken give the indices 1 and 2.
    if (best < thresholds[i] && thresholds[i] <= taken) passed.push_back(i);
  }
  return passed;
}

std::optional<ReviveLure> ChooseReviveLure(int percent, int bestPercent) {
  if (bestPercent > percent && bestPercent - percent < 15) {
    // The personal best comes first: at 85 with a best of 90 the offer says 5, not 15.
    return ReviveLure{"Need {0}% more to get New Best!", bestPercent - percent};
  }
  if (percent > 80) return ReviveLure{"Need {0}% more to get 100% achievemnet", 100 - percent};
  return {};
}

}  // namespace game
