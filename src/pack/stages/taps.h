#pragma once

#include "pack/music/score.h"

namespace pack {

/// A target's bar in line play, in world units. The figure climbs 5 a second, so taps less than
/// 0.32 s apart form a group.
constexpr double kMergeDistance = 1.6;

/// A note of the melody that the player taps.
struct Tap {
  double time = 0;   ///< Seconds into the song.
  int weakness = 0;  ///< 0 at the start of a phrase, 1 on a bar line, more on each lesser beat.
};

/// Picks the notes to tap, strongest beats first, as densely as each passage directs and only
/// where a finger and the line's groups can follow. Fails when a `!tap!` mark cannot be honoured.
Result<std::vector<Tap>> ChooseTaps(const Score& score);

}  // namespace pack
