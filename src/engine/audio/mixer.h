#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// Sums the voices along one timeline, whose sample n is the game's time n / `kMixRate`.
class Mixer {
 public:
  /// The timeline's `seconds` were leaving the speakers at the loop's clock time `stamp`.
  struct Heard {
    double seconds;
    double stamp;
  };

  static Mixer& Instance();

  /// Fills `stereo` with what comes next. It neither decodes nor allocates.
  void Mix(std::span<float> stereo);
  /// Moves along the timeline without making sound.
  void Skip(int64_t samples);
  /// Says that all but the last `queued` samples mixed have been heard by `stamp`.
  void MarkHeard(double stamp, int queued);
  /// Decodes songs ahead of the timeline and lets ended voices go. One thread only.
  void DecodeAhead();

  std::optional<Heard> LastHeard() const;
  /// The next sample to be mixed.
  int64_t Head() const;

  /// Calls `edit(head)` while the mixer stands still. The only way to touch a voice that it has.
  template <class Edit>
  auto With(Edit&& edit) const {
    const std::scoped_lock lock(mutex_);
    return edit(head_);
  }
  /// Adding a voice again changes nothing.
  void Add(const std::shared_ptr<Voice>& voice);

 private:
  void DropEnded();

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<std::shared_ptr<Voice>> decoding_;
  int64_t head_ = 0;
  std::optional<Heard> heard_;
};

}  // namespace engine
