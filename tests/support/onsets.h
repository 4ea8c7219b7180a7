#pragma once

#include <span>
#include <vector>

namespace support {

/// The seconds at which notes start in a recording of the mixer.
std::vector<float> FindOnsets(std::span<const float> stereo);

}  // namespace support
