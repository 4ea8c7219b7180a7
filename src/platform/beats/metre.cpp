/*
 * Evens out the tracked beats once, then judges hops against them. Both queries find the beats on
 * either side of a hop, and work with its phase between them, so the grid stretches with the
 * tempo. Where no such pair exists, a hop keeps its place and its own novelty.
 */
#include "platform/beats/metre.h"

#include <numeric>

namespace platform {
namespace {

/// A place within the beat, and how many hops from it a note may be played.
struct Division {
  double phase;
  float weight;
  double tolerance;
};

constexpr double kBeatTolerance = 3;
// The first match wins, so beats come first. Phase 1 catches notes just ahead of the next beat.
constexpr Division kDivisions[] = {{0, Metre::kOnBeat, kBeatTolerance},
                                   {1, Metre::kOnBeat, kBeatTolerance},
                                   {1 / 2.0, 0.65f, 2.5},
                                   {2 / 3.0, 0.45f, 2},
                                   {1 / 3.0, 0.45f, 2},
                                   {3 / 4.0, 0.45f, 2},
                                   {1 / 4.0, 0.45f, 2}};
/// Each beat is evened out with so many on either side.
constexpr size_t kEvenReach = 2;
constexpr double kGridPull = 0.6;
constexpr int kBeatsAway[] = {-8, -4, -2, 2, 4, 8};

}  // namespace

Metre::Metre(const std::vector<int>& beats) : beats_(beats.begin(), beats.end()) {
  for (size_t i = kEvenReach; i + kEvenReach < beats.size(); ++i) {
    // Reads the unsmoothed beats, so corrections do not pile up: 103 among 0, 50, 150 and 200
    // becomes 100.6.
    const auto near = std::span(beats).subspan(i - kEvenReach, 2 * kEvenReach + 1);
    const double even = std::accumulate(near.begin(), near.end(), 0.0) / (2 * kEvenReach + 1);
    // Any further off, and it is the tempo that has changed.
    if (std::abs(even - beats[i]) <= kBeatTolerance) beats_[i] = even;
  }
}

Metre::Place Metre::PlaceOf(double hop) const {
  const int beat = BeatBefore(hop);
  if (beat < 0) return {hop, kOffGrid};
  for (const Division& division : kDivisions) {
    const double grid = HopAt(beat, division.phase);
    if (std::abs(hop - grid) <= division.tolerance) {
      // Between beats 100 and 150, hop 127 lies 2 from the half at 125 and moves to 125.8.
      return {std::lerp(hop, grid, kGridPull), division.weight};
    }
  }
  return {hop, kOffGrid};
}

float Metre::Recurrence(double hop, const Novelty& novelty) const {
  const int beat = BeatBefore(hop);
  if (beat < 0) return novelty.Around(hop);
  const double phase = (hop - beats_[beat]) / (beats_[beat + 1] - beats_[beat]);
  float sum = 0;
  for (const int away : kBeatsAway) {
    const int other = beat + away;
    // A beat beyond either end counts as the hop itself, so the divisor stays right.
    sum += novelty.Around(other >= 0 && other + 1 < std::ssize(beats_) ? HopAt(other, phase) : hop);
  }
  return sum / std::size(kBeatsAway);
}

int Metre::BeatBefore(double hop) const {
  const auto next = std::ranges::upper_bound(beats_, hop);
  // The last beat itself gives -1 too, so beat + 1 is a valid index for any other result.
  return next == beats_.end() ? -1 : static_cast<int>(next - beats_.begin()) - 1;
}

double Metre::HopAt(int beat, double phase) const {
  return std::lerp(beats_[beat], beats_[beat + 1], phase);
}

}  // namespace platform
