/*
 * Scales by the tighter axis and halves what is left over.
 */
#include "engine/window/letterbox.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {

Letterbox::Letterbox(Vec2 windowSize) {
  // The floor of 16 keeps the scale above zero.
  const Vec2 fits = glm::max(windowSize, 16.f) / kScreenSize;
  scale = std::min(fits.x, fits.y);
  size = glm::round(kScreenSize * scale);
  corner = (glm::ivec2(windowSize) - size) / 2;
}

}  // namespace engine
