#include "engine/audio/voice.h"

#include <algorithm>

namespace engine {
namespace {

/// Catmull-Rom interpolation between `b` and `c`.
Vec2 Interpolate(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

Vec2 SampleAt(const ClipReader& reader, int64_t position) {
  const int64_t frame = position / Voice::kOne, fraction = position % Voice::kOne;
  if (fraction == 0) return reader.Frame(frame);
  return Interpolate(reader.Frame(frame - 1), reader.Frame(frame), reader.Frame(frame + 1),
                     reader.Frame(frame + 2), static_cast<float>(fraction) / Voice::kOne);
}

}  // namespace

int64_t Voice::PositionAt(int64_t sample) const {
  const int64_t end = reader.Clip().Frames() * kOne;
  const __int128 position =
      startPosition + __int128{std::max<int64_t>(sample - startSample, 0)} * step;
  return static_cast<int64_t>(loop ? position % end : std::min<__int128>(position, end));
}

bool Voice::EndedAt(int64_t sample) const {
  return sample >= stopSample + kFadeSamples || PositionAt(sample) == reader.Clip().Frames() * kOne;
}

bool Voice::SoundsAt(int64_t sample) const {
  return sample >= startSample && sample < stopSample && !EndedAt(sample);
}

void Voice::AddTo(std::span<float> stereo, int64_t first) {
  if (stopSample <= startSample) return;
  const int64_t end = std::min(first + std::ssize(stereo) / 2, stopSample + kFadeSamples);
  const int64_t length = reader.Clip().Frames() * kOne;
  int64_t sample = std::max(first, startSample);
  for (int64_t position = PositionAt(sample); sample < end && position < length; ++sample) {
    heardGain = MoveTowards(heardGain, sample < stopSample ? gain : 0, 1.f / kFadeSamples);
    const Vec2 value = SampleAt(reader, position) * heardGain;
    stereo[2 * (sample - first)] += value.x;
    stereo[2 * (sample - first) + 1] += value.y;
    position = position < length - step ? position + step : PositionAt(sample + 1);
  }
}

}  // namespace engine
