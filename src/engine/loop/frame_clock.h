#pragma once

#include <cstdint>

#include "engine/base/clock.h"

namespace engine {

/// The game's time: a steady clock, eased toward the sample that is being heard. While no sound
/// card reports, it drives the mixer instead.
class FrameClock {
 public:
  FrameClock(const Clock& clock, double start);

  /// Reads the clock. The result never runs backwards.
  double Advance();
  /// The game's time at a stamp of the clock from before the last `Advance`.
  double At(double stamp) const { return seconds_ - (stamp_ - stamp) * rate_; }

 private:
  void FollowMixer(double elapsed);

  const Clock& clock_;
  double stamp_;
  double seconds_;
  /// How fast the sound card runs against the clock.
  double rate_ = 1;
  bool following_ = false;
  /// Whose reports it follows, as the mixer counts the devices attached.
  int64_t device_ = 0;
};

}  // namespace engine
