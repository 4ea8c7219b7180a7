/*
 * Finds where notes start by looking for sudden growth in the spectrum. The recording is cut into
 * overlapping windows, the rise in level of the lower frequencies is summed for each, and peaks
 * that stand out from their surroundings become times. The input must be interleaved stereo at the
 * mixer's rate, since the times are worked out from it.
 */
#include "support/onsets.h"

#include <kiss_fftr.h>

#include <numbers>
#include <numeric>

#include "engine/audio/voice.h"

namespace support {
namespace {

constexpr size_t kWindow = 1024;
constexpr size_t kHop = 256;
constexpr size_t kBins = kWindow / 4;

/// How much the spectrum has grown at each hop, over two hops before.
std::vector<float> SpectralFlux(std::span<const float> stereo) {
  const std::unique_ptr<kiss_fftr_state, decltype(&std::free)> fft(
      kiss_fftr_alloc(kWindow, 0, nullptr, nullptr), std::free);
  // Zeroed levels make the first two hops compare with silence.
  float taper[kWindow], block[kWindow], levels[2][kBins] = {};
  kiss_fft_cpx bins[kWindow / 2 + 1];
  for (size_t i = 0; i < kWindow; ++i) {
    taper[i] = std::pow(std::sin(std::numbers::pi * i / kWindow), 2);
  }

  std::vector<float> flux;
  for (size_t at = 0; 2 * (at + kWindow) <= stereo.size(); at += kHop) {
    const float* samples = &stereo[2 * at];
    for (size_t i = 0; i < kWindow; ++i)
      block[i] = (samples[2 * i] + samples[2 * i + 1]) * taper[i];
    kiss_fftr(fft.get(), block, bins);
    // Two rows take turns, so each still holds the levels of two hops ago: hop 5 uses row 1, last
    // filled by hop 3, and overwrites it for hop 7.
    float* earlier = levels[flux.size() % 2];
    float growth = 0;
    for (size_t i = 0; i < kBins; ++i) {
      const float level = std::log(1 + bins[i].r * bins[i].r + bins[i].i * bins[i].i);
      // Falling levels count as zero, so a note that fades does not hide one that starts.
      growth += std::max(0.f, level - std::exchange(earlier[i], level));
    }
    flux.push_back(growth);
  }
  return flux;
}

}  // namespace

std::vector<float> FindOnsets(std::span<const float> stereo) {
  // In hops: an onset is the highest peak for 40 ms either way, and stands out from half a second.
  constexpr size_t kReach = 7, kSurroundings = 40;
  const std::vector<float> flux = SpectralFlux(stereo);
  std::vector<float> onsets;
  // Keeps the surroundings inside the data, so no onset is reported in the first or last 40 hops.
  for (size_t i = kSurroundings; i + kSurroundings < flux.size(); ++i) {
    const float* here = &flux[i];
    const float mean =
        std::accumulate(here - kSurroundings, here + kSurroundings, 0.f) / (2 * kSurroundings);
    // Of equal values `max_element` gives the first, so a flat peak is reported once, at its
    // start.
    if (*here > 1.3f * mean && std::max_element(here - kReach, here + kReach) == here) {
      // The middle of the window, in frames: hop 100 gives 100 * 256 + 512 = 26,112.
      const auto heard = i * kHop + kWindow / 2;
      onsets.push_back(float(heard) / engine::kMixRate);
    }
  }
  return onsets;
}

}  // namespace support
