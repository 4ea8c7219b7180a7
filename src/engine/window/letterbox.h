#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where the game's screen lies in a window: as large as fits, and centred.
struct Letterbox {
  explicit Letterbox(Vec2 windowSize);

  /// Window pixels to one of the screen's.
  float scale;
  glm::ivec2 size;
  glm::ivec2 corner;
};

}  // namespace engine
