#pragma once

#include <stop_token>
#include <vector>

#include "platform/beats/flux.h"

namespace platform {

/// An onset before it is put into a frame.
struct RankedOnset {
  double seconds;
  /// 1 for a typical beat of its passage, over all frequencies and in the bass alone.
  float salience, bassSalience;
  int rank;
};

/// Finds the onsets and ranks them as a listener would tap: 5 for the beats that are heard, and for
/// the best of the rest where those are few; 4 for notes between beats that a finger could add.
/// Those of both ranks keep a finger's distance from each other once they are put into frames
/// `frameSeconds` long.
std::vector<RankedOnset> RankOnsets(const Flux& flux, double frameSeconds,
                                    const std::stop_token& stop);

}  // namespace platform
