#pragma once

#include "pack/music/direction.h"
#include "pack/music/tune.h"

namespace pack {

/// One playing of a part, at its place in the song.
struct Passage {
  Tune tune;
  Direction direction;
  double start = 0;  ///< Seconds.
  double secondsPerTick = 0;

  double TimeOf(int tick) const { return start + tick * secondsPerTick; }
  double End() const { return TimeOf(tune.length); }
};

/// A song or a sound: the one source of both its audio and its stage file.
struct Score {
  std::string title;
  std::string composer;
  Meter meter;
  std::vector<Passage> passages;  ///< Never empty.
  double loudness = -15;          ///< LUFS.
  bool loop = false;              ///< The audio ends with the last bar, and does not ring out.

  double Length() const { return passages.back().End(); }
};

/// Reads an ABC file with our `%%` directives, which docs/adding-a-song.md describes.
Result<Score> ParseScore(const Source& source, const Palette& palette);

}  // namespace pack
