#pragma once

#include <span>
#include <vector>

#include "engine/base/files.h"

namespace support {

struct Mp3Format {
  int rate = 44'100;
  int channels = 2;
  bool variableBitRate = false;
  float gain = 1;
  /// The samples are written so many times over, for a long song that costs little to make.
  int repeats = 1;
};

/// The start of one of our songs at 44.1 kHz, left and right in turn. A song that is too short for
/// that repeats.
std::vector<float> BuiltInSong(std::string_view name, double seconds);

/// Encodes samples like those of `BuiltInSong`.
engine::Result<> WriteMp3(const engine::Path& path, std::span<const float> stereo,
                          const Mp3Format& format = {});

}  // namespace support
