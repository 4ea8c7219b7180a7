#pragma once

#include <span>

#include "engine/audio/voice.h"
#include "engine/base/files.h"

namespace support {

/// Writes left and right in turn as a 16-bit WAV file.
engine::Result<> WriteWav(const engine::Path& path, std::span<const float> stereo,
                          int rate = engine::kMixRate);

}  // namespace support
