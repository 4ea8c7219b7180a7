#include "platform/beats/peaks.h"

#include <numeric>

namespace platform {
namespace {

/// Reaches are in hops.
constexpr size_t kThresholdReach = 15;
constexpr size_t kPeakReach = 3;
/// A typical beat is the mean of the highest rise in each half second, some three seconds around.
constexpr size_t kBeatSpan = 50;
constexpr size_t kPassageSpans = 6;
/// A passage is not turned up further than to this share of the whole song's beats.
constexpr float kLeastPassageShare = 0.4f;
/// Silence is 46 dB below the song's mean, or next to nothing in itself.
constexpr float kSilentShare = 0.005f;
constexpr float kSilentLevel = 3e-6f;

template <class T>
std::span<T> Near(std::span<T> values, size_t centre, size_t reach) {
  const size_t first = std::min(centre - std::min(centre, reach), values.size());
  return values.subspan(first, std::min(centre + reach + 1, values.size()) - first);
}

float Mean(std::span<const float> values) {
  const double sum = std::accumulate(values.begin(), values.end(), 0.0);
  return static_cast<float>(sum / static_cast<double>(std::max<size_t>(values.size(), 1)));
}

/// For each span of `kBeatSpan` hops.
std::vector<float> TypicalBeats(std::span<const float> rises) {
  std::vector<float> highest;
  for (size_t first = 0; first < rises.size(); first += kBeatSpan) {
    highest.push_back(
        std::ranges::max(rises.subspan(first, std::min(kBeatSpan, rises.size() - first))));
  }
  std::vector<float> typical = MovingMean(highest, kPassageSpans);
  const float least = Mean(highest) * kLeastPassageShare;
  for (float& beat : typical) beat = std::max(beat, least);
  return typical;
}

/// The top of the parabola through a peak and its neighbours.
double Summit(std::span<const float> flux, size_t hop) {
  const float left = flux[hop] - flux[hop - 1], right = flux[hop] - flux[hop + 1];
  return static_cast<double>(hop) + (left + right > 0 ? (left - right) / (left + right) / 2 : 0);
}

}  // namespace

std::vector<float> MovingMean(std::span<const float> values, size_t reach) {
  std::vector<float> means(values.size());
  for (size_t i = 0; i < values.size(); ++i) means[i] = Mean(Near(values, i, reach));
  return means;
}

float Novelty::Around(double hop) const {
  const auto near = Near(std::span(values), std::lround(std::max(hop, 0.0)), 1);
  return near.empty() ? 0 : std::ranges::max(near);
}

Novelty FindNovelty(std::span<const float> flux, std::span<const float> level, float leastRise) {
  const float silence = std::max(Mean(level) * kSilentShare, kSilentLevel);
  Novelty novelty{.values = MovingMean(flux, kThresholdReach)};
  std::vector<float>& rises = novelty.values;
  for (size_t hop = 0; hop < flux.size(); ++hop) {
    rises[hop] = level[hop] > silence ? std::max(flux[hop] - rises[hop], 0.f) : 0;
  }
  for (size_t hop = 1; hop + 1 < flux.size(); ++hop) {
    if (rises[hop] > leastRise && flux[hop] == std::ranges::max(Near(flux, hop, kPeakReach))) {
      novelty.peaks.push_back(Summit(flux, hop));
    }
  }
  const std::vector<float> typical = TypicalBeats(rises);
  for (size_t hop = 0; hop < flux.size(); ++hop) {
    rises[hop] /= std::max(typical[hop / kBeatSpan], leastRise);
  }
  return novelty;
}

}  // namespace platform
