/*
 * Measures and shapes finished stereo audio in place. Master derives a single gain from Loudness,
 * applies it throughout and then calls Limit, so the limiter sees the signal at its final level.
 * TrimTail stands apart and is the one step that shortens the audio.
 */
#include "pack/music/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pack {
namespace {

// Vorbis overshoots a limited signal by up to 2 dB.
constexpr float kCeiling = 0.75f;
constexpr float kAttackPerFrame = 1.0f / (0.004f * kSampleRate);
constexpr float kReleasePerFrame = 1.0f / (0.15f * kSampleRate);
constexpr float kInaudible = 0.002f;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

/// The ear's sensitivity as loudness meters model it, at 44.1 kHz.
struct Weighting {
  Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
  Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};

  double Power(double sample) { return std::pow(highPass(shelf(sample)), 2); }
};

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / std::max<size_t>(values.size(), 1);
}

float Peak(const Frame& frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

void Scale(Frame& frame, float gain) { frame = {frame.left * gain, frame.right * gain}; }

// Runs backwards first, so that the gain is already falling before a peak arrives, then forwards,
// so that it recovers slowly afterwards. Both passes take the smaller value, which keeps a frame's
// gain at or below what its own peak needs: a peak of 1.5 allows at most 0.75 / 1.5 = 0.5.
void Limit(Audio& audio) {
  std::vector<float> gains(audio.size());
  float gain = 1;
  for (size_t i = audio.size(); i-- > 0;) {
    gain = std::min(gain + kAttackPerFrame, kCeiling / std::max(Peak(audio[i]), kCeiling));
    gains[i] = gain;
  }
  for (size_t i = 0; i < audio.size(); ++i) {
    gain = std::min(gain + kReleasePerFrame, gains[i]);
    Scale(audio[i], gain);
  }
}

}  // namespace

double Loudness(const Audio& audio) {
  constexpr size_t kBlock = kSampleRate / 5;
  std::vector<double> powers(audio.size() / kBlock + 1);
  Weighting left, right;
  for (size_t i = 0; i < audio.size(); ++i) {
    powers[i / kBlock] += (left.Power(audio[i].left) + right.Power(audio[i].right)) / kBlock;
  }
  // The gate is a tenth of the mean power, 10 dB below it, and is fixed before blocks are removed.
  // In pure silence it is 0 and removes nothing; the 1e-12 below then keeps the logarithm finite.
  std::erase_if(powers, [gate = Mean(powers) / 10](double power) { return power < gate; });
  return -0.691 + 10 * std::log10(Mean(powers) + 1e-12);
}

void Master(Audio& audio, double loudness) {
  // Decibels become an amplitude factor: audio 6 dB too quiet gets a gain of about 2.
  const float gain = float(std::pow(10, (loudness - Loudness(audio)) / 20));
  for (Frame& frame : audio) Scale(frame, gain);
  Limit(audio);
}

void TrimTail(Audio& audio) {
  while (!audio.empty() && Peak(audio.back()) < kInaudible) audio.pop_back();
  const size_t fade = std::min<size_t>(audio.size() / 4, kSampleRate / 2);
  // Counts back from the end, so the last frame is scaled to 0.
  for (size_t i = 0; i < fade; ++i) Scale(audio[audio.size() - 1 - i], float(i) / fade);
}

}  // namespace pack
