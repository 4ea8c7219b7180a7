#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// Draws the world as it stands, with no display. At `scale` 1 the picture is 1080×1920.
Result<Bitmap> TakeScreenshot(float scale = 1);

}  // namespace engine
