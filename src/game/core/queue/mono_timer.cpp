/*
 * Works out the whole seconds left from the start moment in every frame, so a long pause ends the
 * countdown at the next update and missed ticks are not replayed.
 */
#include "game/core/queue/mono_timer.h"

namespace game {

void MonoTimer::Play(DateTime start, TimeSpan interval) {
  start_ = start;
  interval_ = interval;
  secondsSeen_ = 0;
  living_ = true;
  onUpdate(interval);
}

void MonoTimer::StartOnDisbaled(DateTime start, TimeSpan interval) {
  if (!living_) Play(start, interval);
}

void MonoTimer::Update() {
  if (!living_) return;
  const int64_t elapsed = (DateTime::Now() - start_).ticks / kTicksPerSecond;
  const int64_t left = interval_.ticks / kTicksPerSecond - elapsed;
  const bool ticked = std::exchange(secondsSeen_, elapsed) != elapsed;
  if (left <= 0) {
    // Cleared before the signal, so a listener may call Play again and the timer keeps running.
    living_ = false;
    onFinish(start_ + interval_);
  } else if (ticked) {
    onUpdate({left * kTicksPerSecond});
  }
}

}  // namespace game
