#pragma once

#include "platform/beats/peaks.h"

namespace platform {

/// The grid that a song's beats lay over it. All places are in hops.
class Metre {
 public:
  static constexpr float kOnBeat = 1;
  static constexpr float kOffGrid = 0.25f;

  struct Place {
    /// Drawn towards the grid, since a listener taps more evenly than a band plays.
    double hop;
    /// How readily a listener taps there.
    float weight;
  };

  explicit Metre(const std::vector<int>& beats);

  Place PlaceOf(double hop) const;
  /// The mean novelty at the same place in other beats and bars: a part of the pattern recurs, and
  /// a stray noise does not.
  float Recurrence(double hop, const Novelty& novelty) const;

 private:
  /// The beat before, or -1 outside the beats.
  int BeatBefore(double hop) const;
  double HopAt(int beat, double phase) const;

  std::vector<double> beats_;
};

}  // namespace platform
