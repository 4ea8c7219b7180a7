#include "engine/audio/heard_position.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Replies older than this say nothing that newer ones do not, and are forgotten so that a
/// position that has slipped, as after a drop-out, is followed again within it.
constexpr double kKeptSeconds = 1;
/// Two replies this far apart with the same position come from a server that moves in steps: one
/// that moves smoothly moves by a few dozen frames in that time.
constexpr double kStillSeconds = 0.001;
/// How long the first replies are watched for steps, and until then the position is not told:
/// PipeWire's replies come a cycle apart once it plays, and only the first few, at other times,
/// show its steps. Later, a position that stands still is a stall.
constexpr double kWatchedSeconds = 0.1;
/// A read index that stands this many cycles of the quantum believed in has a larger quantum: a
/// cycle begins a little late at times, but not by half a cycle.
constexpr double kStandingCycles = 1.5;
/// What the graph holds by a reply that came before its quantum was known.
constexpr int64_t kUnknown = -1;

}  // namespace

void HeardPosition::Add(const Reply& reply) {
  if (!reply.playing) return;
  if (count_ > 0) {
    const Reply& last = At(count_ - 1).reply;
    if (reply.stamp <= last.stamp) return;
    if (reply.read - reply.sinkLatency == last.read - last.sinkLatency &&
        reply.stamp - last.stamp >= kStillSeconds && reply.stamp < *watchedUntil_) {
      stepped_ = true;
    }
  }
  if (!watchedUntil_) watchedUntil_ = reply.stamp + kWatchedSeconds;
  const int64_t step = reply.read - (count_ > 0 ? At(count_ - 1).reply.read : 0);
  if (step > 0) {
    // The graph plays the quantum before this one, which was taken by the quantum of then.
    const int64_t before = quantum_.value_or(step);
    quantum_ = std::min(step, before);
    unplayed_ = *quantum_ + before;
    moved_ = reply.stamp;
  } else if (stepped_ && quantum_ && reply.stamp - moved_ > kStandingCycles * *quantum_ / rate_) {
    // The next step says the new quantum, or a few of them; what was worked out by the old one
    // puts what is heard too early.
    quantum_.reset();
    unplayed_ = kUnknown;
    count_ = 0;
  }
  if (count_ == kKept) DropOldest();
  while (count_ > 0 && reply.stamp - At(0).reply.stamp > kKeptSeconds) DropOldest();
  replies_[(first_ + count_++) % kKept] = {reply, unplayed_};
}

std::optional<double> HeardPosition::FrameAt(double stamp) const {
  if (count_ < 2 || (!stepped_ && At(count_ - 1).reply.stamp < *watchedUntil_)) {
    return std::nullopt;
  }
  // When frame 0 was heard, by each reply: a reply made later in its cycle says later than that.
  double start = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < count_; ++i) {
    const auto& [reply, unplayed] = At(i);
    if (stepped_ && unplayed == kUnknown) continue;
    const auto heard =
        static_cast<double>(reply.read - reply.sinkLatency - (stepped_ ? unplayed : 0));
    start = std::min(start, reply.stamp - heard / rate_);
  }
  if (std::isinf(start)) return std::nullopt;
  return (stamp - start) * rate_;
}

}  // namespace engine
