#pragma once

#include "pack/build.h"

namespace pack {

/// The drawn scenes → data/videos.
void AddVideos(Build& build);

}  // namespace pack
