/*
 * Works out where a voice is in its clip at a given timeline sample, and adds its sound to a
 * buffer. `AddTo` cuts the buffer down to the voice's span and compares the position due with
 * `played_`, where the last buffer ended. A small difference is passed to `Play` to be made up
 * gradually; a large one ends the old wave with a tail and fades the new one in.
 */
#include "engine/audio/voice.h"

#include <algorithm>

namespace engine {
namespace {

/// A change of pitch moves the position by a few frames. Up to this many are made up by playing
/// a trifle faster or slower, since even one skipped frame is heard as a tick.
constexpr int64_t kLargestLag = 64 * Voice::kOne;
constexpr int64_t kSamplesToMakeUpAFrame = 256;

/// Catmull-Rom interpolation between `b` and `c`.
Vec2 Interpolate(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

Vec2 SampleAt(const ClipReader& reader, int64_t position) {
  const int64_t frame = position / Voice::kOne, fraction = position % Voice::kOne;
  // On a whole frame the clip's own sample is used, so a voice at normal speed that starts on one
  // is not filtered.
  if (fraction == 0) return reader.Frame(frame);
  return Interpolate(reader.Frame(frame - 1), reader.Frame(frame), reader.Frame(frame + 1),
                     reader.Frame(frame + 2), static_cast<float>(fraction) / Voice::kOne);
}

/// Leads a wave that was cut off at `value` down to rest.
void AddTail(std::span<float> stereo, Vec2 value) {
  // The tail is shortened to fit a small buffer, so it always reaches zero within it.
  const int64_t length = std::min<int64_t>(std::ssize(stereo) / 2, Voice::kFadeSamples);
  for (int64_t i = 0; i < length; ++i) {
    const float share = 1 - static_cast<float>(i + 1) / static_cast<float>(length);
    stereo[2 * i] += value.x * share;
    stereo[2 * i + 1] += value.y * share;
  }
}

}  // namespace

int64_t Voice::PositionAt(const Placement& placement, int64_t sample) const {
  const int64_t end = reader.Clip().Frames() * kOne;
  // 64 bits would overflow after 2^31 samples at normal speed, about 13.5 hours. In a clip of
  // 1,000 frames, 250 samples on from frame 900 is frame 150 if it loops, and otherwise 1,000, the
  // end.
  const __int128 position =
      placement.startPosition +
      __int128{std::max<int64_t>(sample - placement.startSample, 0)} * placement.step;
  return static_cast<int64_t>(placement.loop ? position % end : std::min<__int128>(position, end));
}

bool Voice::EndedAt(const Placement& placement, int64_t sample) const {
  // A stopped voice lasts through its fade. A loop never reaches the end position, so only a stop
  // ends it.
  return sample >= placement.stopSample + kFadeSamples ||
         PositionAt(placement, sample) == reader.Clip().Frames() * kOne;
}

bool Voice::SoundsAt(int64_t sample) const {
  return sample >= placed_.startSample && sample < placed_.stopSample && !EndedAt(sample);
}

void Voice::AddTo(std::span<float> stereo, int64_t first) {
  const int64_t from = std::max(first, mixed_.startSample);
  const int64_t to = std::min(first + std::ssize(stereo) / 2, mixed_.stopSample + kFadeSamples);
  const int64_t position = PositionAt(mixed_, from);
  const bool sounds = SoundsWithin(from, to);

  // The timeline has jumped, or the voice fell silent before the last buffer's end, so there is
  // nothing to join on to.
  if (played_ && played_->nextSample != first) played_.reset();
  if (played_ &&
      (!sounds || from > first || std::abs(played_->position - position) > kLargestLag)) {
    AddTail(stereo, played_->value);
    played_.reset();
  }
  if (!sounds) return;
  // Only a clip's own beginning is heard without a fade.
  if (!played_) played_ = {from, position, position == 0 ? mixed_.gain : 0, {0, 0}};
  Play(stereo.subspan(2 * (from - first), 2 * (to - from)), *played_);
}

bool Voice::SoundsWithin(int64_t from, int64_t to) const {
  // A stop at or before the start means silence. So does a block not decoded yet at either end of
  // the span: the voice is left out of this buffer rather than waited for.
  return from < to && mixed_.startSample < mixed_.stopSample && !EndedAt(mixed_, from) &&
         reader.Ready(PositionAt(mixed_, from) / kOne) &&
         reader.Ready(PositionAt(mixed_, to) / kOne);
}

void Voice::Play(std::span<float> stereo, Played& played) const {
  const int64_t length = reader.Clip().Frames() * kOne, step = mixed_.step;
  const int64_t makeUp = step / kSamplesToMakeUpAFrame;
  int64_t& sample = played.nextSample;
  int64_t position = PositionAt(mixed_, sample), lag = played.position - position;
  for (size_t i = 0; i < stereo.size() && position < length; i += 2, ++sample) {
    // Past the stop the target is zero, and steps of 1/128 take a gain of 1 there in
    // `kFadeSamples`.
    const float gain = sample < mixed_.stopSample ? mixed_.gain : 0;
    played.gain = MoveTowards(played.gain, gain, 1.f / kFadeSamples);
    played.value = SampleAt(reader, position + lag) * played.gain;
    stereo[i] += played.value.x;
    stereo[i + 1] += played.value.y;
    // Plain addition serves until the last step, where `PositionAt` wraps a loop or stops at the
    // end.
    position = position < length - step ? position + step : PositionAt(mixed_, sample + 1);
    // At normal speed, a lag of one frame is gone after 256 samples, and the clamp keeps it from
    // overshooting zero.
    lag -= std::clamp(lag, -makeUp, makeUp);
  }
  played.position = position + lag;
}

}  // namespace engine
