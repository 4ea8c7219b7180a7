#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// An edge from `a` to `b`, or with a radius a circle around `a`.
struct Capsule {
  Vec2 a;
  Vec2 b;
  float radius;
};

/// An upright box, or with no size a point, moving along a unit direction.
struct Sweep {
  Vec2 from;
  Vec2 half;
  Vec2 direction;
  float distance;
};

struct Touch {
  float distance;
  Vec2 point;
  Vec2 normal;
};

/// Exact, with no skin: a cast's answer decides a grade. A box meets a circle as its bounding box.
std::optional<Touch> FirstTouch(const Sweep& sweep, const Capsule& shape);

}  // namespace engine
