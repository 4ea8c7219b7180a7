#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/loop/loop.h"

namespace support {

/// The loop on a manual clock, with a sound card that keeps its own time.
class SimulatedMachine {
 public:
  explicit SimulatedMachine(double fps = 60, double audioRate = 1);

  double Now() const { return clock_.Seconds(); }
  double FrameSeconds() const { return 1 / fps_; }
  /// Seconds of the game's time in a second of the clock.
  double AudioRate() const { return audioRate_; }

  /// Stamps must not fall. The event reaches the loop once the clock has passed its stamp.
  void Post(engine::InputEvent event) { waiting_.push_back(std::move(event)); }
  void Frame();
  /// Time and sound go on, and no frame runs.
  void Stall(double seconds);

  void StartRecording() { recording_.emplace(); }
  /// The mixer's output since the start: left and right in turn, at `engine::kMixRate`.
  std::vector<float> StopRecording();

 private:
  double fps_;
  double audioRate_;
  engine::ManualClock clock_;
  engine::Loop loop_{clock_};
  int64_t samplesPlayed_ = 0;
  std::deque<engine::InputEvent> waiting_;
  std::optional<std::vector<float>> recording_;
};

}  // namespace support
