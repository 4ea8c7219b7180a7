#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// How many threads software GL should draw with, for a game screen of `pixels` on a machine of
/// `cores`: one for each 540×960 of the screen, which one thread draws at 60 frames a second.
int RasteriserThreadsFor(glm::ivec2 pixels, int cores);

/// Unless the player has set LP_NUM_THREADS, sets it for the largest screen that the display has
/// room for. To be called before the GL context is made, which reads it.
void ChooseRasteriserThreads();

}  // namespace engine
