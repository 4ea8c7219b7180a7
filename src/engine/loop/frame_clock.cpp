#include "engine/loop/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// A critically damped follower that settles in about a second: slow enough to smooth over the
/// jitter of the card's callbacks.
constexpr double kPull = 2;
constexpr double kRatePull = kPull * kPull / 4;
constexpr double kLargestRateError = 0.1;
/// A card that has been silent or out of step for this long has dropped out. The mixer then jumps
/// to the game, since the game cannot jump back.
constexpr double kDropOutSeconds = 0.25;

}  // namespace

FrameClock::FrameClock(const Clock& clock, double start)
    : clock_(clock), stamp_(clock.Seconds()), seconds_(start) {}

double FrameClock::Advance() {
  const double before = seconds_;
  const double now = clock_.Seconds();
  const double elapsed = now - std::exchange(stamp_, now);
  seconds_ += elapsed * rate_;
  FollowMixer(elapsed);
  return seconds_ = std::max(seconds_, before);
}

void FrameClock::FollowMixer(double elapsed) {
  Mixer& mixer = Mixer::Instance();
  const auto heard = mixer.LastHeard();
  if (!heard || std::abs(stamp_ - heard->stamp) > kDropOutSeconds) {
    following_ = false;
    rate_ = 1;
    return mixer.Skip(std::llround(seconds_ * kMixRate) - mixer.Head());
  }

  // Another device's first report, though the last one's going was missed between two frames: it
  // is no jitter of the last one's.
  if (heard->device != std::exchange(device_, heard->device)) {
    following_ = false;
    rate_ = 1;
  }
  const double error = heard->seconds + (stamp_ - heard->stamp) * rate_ - seconds_;
  if (!std::exchange(following_, true) || std::abs(error) > kDropOutSeconds) {
    return mixer.Skip(std::llround(-error * kMixRate));
  }
  seconds_ += error * std::min(elapsed * kPull, 1.0);
  rate_ += error * std::min(elapsed, 0.1) * kRatePull;
  rate_ = std::clamp(rate_, 1 - kLargestRateError, 1 + kLargestRateError);
}

}  // namespace engine
