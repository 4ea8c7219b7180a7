#pragma once

#include "pack/build.h"

namespace pack {

std::string RasterDigest(const Source& drawing);

/// Makes a PNG of an SVG drawing, at the drawing's own size.
Maker Rasterizer(const Build& build, const Source& drawing);

/// content/art → data/sprites.
void AddSprites(Build& build);

}  // namespace pack
