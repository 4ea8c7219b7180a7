#pragma once

#include "pack/music/score.h"

namespace pack {

/// One note of one player.
struct Stroke {
  Role role = Role::Lead;
  Instrument instrument;
  double start = 0;  ///< Seconds, as is `end`.
  double end = 0;
  int pitch = 0;
  int velocity = 0;
};

/// Writes out what the whole band plays, from the melody, the chord symbols and the directions.
std::vector<Stroke> Arrange(const Score& score);

}  // namespace pack
