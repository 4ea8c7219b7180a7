#include "engine/window/rasteriser_threads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/window/letterbox.h"

namespace engine {
namespace {

/// What one thread of the software rasteriser draws in a frame's time, with room to spare.
constexpr double kPixelsAThread = 540.0 * 960.0;

}  // namespace

int RasteriserThreadsFor(glm::ivec2 pixels, int cores) {
  const double area = double(std::max(pixels.x, 0)) * std::max(pixels.y, 0);
  const int needed = static_cast<int>(std::ceil(area / kPixelsAThread - 1e-9));
  return std::clamp(needed, 1, std::max(cores, 1));
}

void ChooseRasteriserThreads() {
  // Left to itself, software GL starts a thread for every core and wakes them all each frame: a
  // game in a small window, or minimised, then keeps every core of the machine busy.
  if (std::getenv("LP_NUM_THREADS")) return;
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayBounds(0, &display);
  // A window can grow to the whole display, and the game's screen to the most of it that fits.
  const Letterbox largest(Vec2(display.w, display.h));
  const int threads = RasteriserThreadsFor(largest.size, SDL_GetCPUCount());
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace engine
