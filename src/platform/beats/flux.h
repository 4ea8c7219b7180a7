#pragma once

#include <stop_token>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace platform {

/// How much new sound begins in each hop of a song. It is made of ratios, so it is the same
/// however loud the song is.
struct Flux {
  /// About a hundredth of a second.
  double hopSeconds = 0;
  /// Over all frequencies, and in the bass alone.
  std::vector<float> all, low;
  /// The mean magnitude of the spectrum; a full-scale tone has 1 in one of some 130 bands.
  std::vector<float> level;

  /// When an onset is heard whose flux peaks at `hop`.
  double TimeOf(double hop) const;
};

/// Decodes the clip piece by piece. Ends early when asked to stop.
Flux MeasureFlux(const engine::AudioClip& clip, const std::stop_token& stop);

}  // namespace platform
