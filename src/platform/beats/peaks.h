#pragma once

#include <span>
#include <vector>

namespace platform {

/// A curve of flux, set against its surroundings.
struct Novelty {
  /// By hop: 0 where nothing stands out, and about 1 at a typical beat of that passage.
  std::vector<float> values;
  /// The hops at which it peaks, with their fractions.
  std::vector<double> peaks;

  /// The most that it reaches within a hop of that place.
  float Around(double hop) const;
};

/// `level` tells the silences, where nothing counts. A rise below `leastRise` is taken for noise.
Novelty FindNovelty(std::span<const float> flux, std::span<const float> level, float leastRise);

/// The mean of the values within `reach` of each.
std::vector<float> MovingMean(std::span<const float> values, size_t reach);

}  // namespace platform
