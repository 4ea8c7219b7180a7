#pragma once

#include "engine/audio/audio_clip.h"

namespace support {

/// A clip that is silent but for one loud sample at each whole second.
engine::AudioClipRef ClickTrack(int seconds, int rate);

}  // namespace support
