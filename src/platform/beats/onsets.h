#pragma once

#include <optional>
#include <vector>

namespace platform {

/// The start of a note or of a drum stroke.
struct Onset {
  /// Its frame.
  int index = 0;
  /// Whatever the song's loudness, a clear onset is well above 5 and a strong one above 25.
  float strength = 0;
  /// How it stands out among its neighbours, up to 5: where a listener would tap.
  int rank = 0;
};

inline bool Exceeds(const std::optional<Onset>& onset, float strength) {
  return onset && onset->strength > strength;
}

/// The onsets of a song, each in the frame nearest to where it is heard.
struct Onsets {
  using Band = std::vector<std::optional<Onset>>;

  /// Samples to a frame, at the song's own rate.
  static constexpr int frameSpacing = 1470;

  /// Over all frequencies, and in the bass alone.
  Band all, low;

  int TotalFrames() const { return static_cast<int>(all.size()); }
};

}  // namespace platform
