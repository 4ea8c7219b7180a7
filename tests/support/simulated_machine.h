#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/loop/loop.h"

namespace support {

/// The loop on a manual clock, with a sound card that keeps its own time.
class SimulatedMachine {
 public:
  /// How the sound card says what has been heard.
  enum class Card {
    /// Exactly, at the end of every frame and stall, with nothing queued.
    Exact,
    /// As a real one does: in a callback for each buffer of 512 frames, with two buffers
    /// queued, and stamped up to 2 ms late.
    Buffered,
  };

  explicit SimulatedMachine(double fps = 60, double audioRate = 1, Card card = Card::Exact);

  double Now() const { return clock_.Seconds(); }
  double FrameSeconds() const { return 1 / fps_; }
  /// Seconds of the game's time in a second of the clock.
  double AudioRate() const { return audioRate_; }
  /// The second of the mixer's timeline that is leaving the speakers now.
  double Heard() const;

  /// Stamps must not fall. The event reaches the loop once the clock has passed its stamp.
  void Post(engine::InputEvent event) { waiting_.push_back(std::move(event)); }
  void Frame();
  /// Time and sound go on, and no frame runs.
  void Stall(double seconds);

  void StartRecording() { recording_.emplace(); }
  /// The mixer's output since the start: left and right in turn, at `engine::kMixRate`.
  std::vector<float> StopRecording();

 private:
  void RunExactCard();
  void RunBufferedCard();
  /// Where the mixer's output goes: the recording, or nowhere.
  std::span<float> Output(int64_t samples);

  double fps_;
  double audioRate_;
  Card card_;
  engine::ManualClock clock_;
  engine::Loop loop_{clock_};
  int64_t samplesPlayed_ = 0;
  std::deque<engine::InputEvent> waiting_;
  std::optional<std::vector<float>> recording_;
  std::vector<float> discarded_;
  /// The buffered card's next callback, and the last one's truth.
  double nextCallback_ = 0;
  double heardAtCallback_ = 0;
  double lastCallback_ = 0;
  engine::RandomStream lateness_{11};
};

}  // namespace support
