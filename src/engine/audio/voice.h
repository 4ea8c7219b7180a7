#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/audio/clip_reader.h"

namespace engine {

inline constexpr int kMixRate = 44'100;

/// One clip laid on the mixer's timeline. Its position is a function of the timeline's sample, in
/// 32.32 fixed point, so it neither drifts nor depends on when the mixer learnt of a change.
///
/// The game's thread places it through the mixer, and the mixing thread keeps a copy of that
/// placement of its own, so neither reads what the other writes.
class Voice {
 public:
  static constexpr int64_t kOne = int64_t{1} << 32;
  static constexpr int64_t kNever = INT64_MAX / 2;
  /// Long enough to hide a click, too short to hear as a fade.
  static constexpr int kFadeSamples = 128;

  /// Where on the timeline the clip sounds, and how.
  struct Placement {
    int64_t startSample = 0;
    int64_t stopSample = kNever;
    /// In clip frames, times `kOne`.
    int64_t startPosition = 0;
    int64_t step = kOne;
    bool loop = false;
    float gain = 1;
  };

  explicit Voice(AudioClipRef clip) : reader(std::move(clip)) {}

  /// As the game last placed it. `Mixer` sets it; the game's thread reads it freely.
  const Placement& Placed() const { return placed_; }
  /// In clip frames, times `kOne`; at most the clip's end. These three read `Placed()`.
  int64_t PositionAt(int64_t sample) const { return PositionAt(placed_, sample); }
  bool SoundsAt(int64_t sample) const;
  bool EndedAt(int64_t sample) const { return EndedAt(placed_, sample); }

  ClipReader reader;

 private:
  friend class Mixer;

  /// Where the last buffer left off. Changes reach the mixer late and take effect in its past, so
  /// the next buffer is joined to this rather than simply begun.
  struct Played {
    int64_t nextSample;
    int64_t position;
    float gain;
    Vec2 value;
  };

  int64_t PositionAt(const Placement& placement, int64_t sample) const;
  bool EndedAt(const Placement& placement, int64_t sample) const;
  /// Adds the timeline's samples from `first` on to `stereo`. The mixing thread's, as are the
  /// members that it reads.
  void AddTo(std::span<float> stereo, int64_t first);
  bool SoundsWithin(int64_t from, int64_t to) const;
  void Play(std::span<float> stereo, Played& played) const;

  Placement placed_;
  Placement mixed_;
  std::optional<Played> played_;
};

}  // namespace engine
