#pragma once

#include "game/prelude.h"

namespace game {

/// A countdown against the wall clock, so time spent away from the game counts.
class MonoTimer final : public Component {
 public:
  /// The time left: at the start, and then once a second.
  Signal<TimeSpan> onUpdate;
  /// The moment at which the countdown was due to end.
  Signal<DateTime> onFinish;

  void Play(DateTime start, TimeSpan interval);
  /// Plays unless it is running already.
  void StartOnDisbaled(DateTime start, TimeSpan interval);
  void Stop() { living_ = false; }
  bool living() const { return living_; }

 private:
  void Update() override;

  DateTime start_;
  TimeSpan interval_;
  int64_t secondsSeen_ = 0;
  bool living_ = false;
};

}  // namespace game
