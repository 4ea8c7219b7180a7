#pragma once

#include <string_view>

#include "engine/base/result.h"

namespace platform {

/// Fails for a file that is not MPEG audio, or that lacks part of what its header announces.
engine::Result<> CheckMp3(std::string_view bytes);

}  // namespace platform
