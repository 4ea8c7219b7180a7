#pragma once

#include "pack/music/arranger.h"

namespace pack {

/// A standard MIDI file of the strokes, with the band's mix, that runs for `seconds`.
std::string WriteMidi(const std::vector<Stroke>& strokes, double seconds);

}  // namespace pack
