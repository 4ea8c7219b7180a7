#pragma once

#include "engine/render/painter.h"

namespace engine {

struct Painter::Fill {
  /// The colour is `from + change * t`, where t = dot(position, slope) + offset.
  Color from;
  Color change{0, 0, 0, 0};
  Vec2 slope;
  float offset = 0;
  /// The place in the texture is `uvOrigin + position * uvScale`, held within `uvBounds`.
  Vec2 uvOrigin;
  Vec2 uvScale;
  Rect uvBounds;
};

}  // namespace engine
