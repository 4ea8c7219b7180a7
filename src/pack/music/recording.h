#pragma once

#include "pack/build.h"
#include "pack/music/score.h"

namespace pack {

/// A score's audio as an Ogg Vorbis file, not yet made.
struct Recording {
  std::string digest;
  Maker make;
};

Recording Record(const Build& build, const Source& source, const Score& score);

/// content/sounds → data/sounds.
void AddSounds(Build& build, const Palette& palette);

}  // namespace pack
