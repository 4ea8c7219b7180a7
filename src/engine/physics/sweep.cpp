/*
 * Finds where a moving point or upright box first meets an edge or a circle. `FirstTouch` picks
 * the test by the sweep's size and then the shape's radius. The sweep's direction must have unit
 * length, since projections onto it are read as distances.
 */
#include "engine/physics/sweep.h"

#include <limits>

namespace engine {
namespace {

std::optional<Touch> RayAgainstCircle(const Sweep& ray, Vec2 centre, float radius) {
  const Vec2 toCentre = centre - ray.from;
  // A ray that starts inside hits at once, with the normal pointing back along it.
  if (glm::length(toCentre) <= radius) return Touch{0, ray.from, -ray.direction};
  // How far the centre lies off the ray's line. From (0, 0) along (1, 0), a circle at (5, 3) with
  // radius 5 has 3 aside, so the hit is at 5 - sqrt(25 - 9) = 1.
  const float aside = Cross(ray.direction, toCentre);
  if (std::abs(aside) > radius) return std::nullopt;
  const float distance =
      glm::dot(ray.direction, toCentre) - std::sqrt(radius * radius - aside * aside);
  if (distance < 0 || distance > ray.distance) return std::nullopt;
  const Vec2 point = ray.from + ray.direction * distance;
  return Touch{distance, point, Normalized(point - centre)};
}

std::optional<Touch> RayAgainstEdge(const Sweep& ray, Vec2 a, Vec2 b) {
  const Vec2 edge = b - a;
  const float crossing = Cross(ray.direction, edge);
  // A parallel ray misses, even one that runs along the edge itself.
  if (crossing == 0) return std::nullopt;
  const float distance = Cross(a - ray.from, edge) / crossing;
  const float along = Cross(a - ray.from, ray.direction) / crossing;
  if (!(distance >= 0 && distance <= ray.distance && along >= 0 && along <= 1)) return std::nullopt;
  // The sign turns the normal toward the caster from either side: a ray going up onto a level edge
  // gets (0, -1).
  const Vec2 normal = Normalized(Vec2(-edge.y, edge.x)) * (crossing > 0 ? 1.f : -1.f);
  return Touch{distance, ray.from + ray.direction * distance, normal};
}

/// By separating axes: the two touch from the last axis on which they meet until the first on
/// which they part.
std::optional<Touch> BoxAgainst(const Sweep& box, const Capsule& shape) {
  float enter = -std::numeric_limits<float>::infinity(), leave = box.distance;
  Vec2 normal = -box.direction;
  const Vec2 edge = Normalized(shape.b - shape.a);
  for (const Vec2 axis : {Vec2(-edge.y, edge.x), Vec2(1, 0), Vec2(0, 1)}) {
    // Growing the shape by the box's extent lets the box move as a point. With a half width of
    // 0.5, a wall at x = 3 is met at 2.5.
    const float reach = glm::dot(glm::abs(axis), box.half) + shape.radius;
    const float a = glm::dot(axis, shape.a - box.from), b = glm::dot(axis, shape.b - box.from);
    const float low = std::min(a, b) - reach, high = std::max(a, b) + reach;
    const float speed = glm::dot(axis, box.direction);
    // Without motion along this axis, a gap on it never closes and an overlap never ends.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const float meets = (speed > 0 ? low : high) / speed;
    if (meets > enter) {
      enter = meets;
      normal = speed > 0 ? -axis : axis;
    }
    leave = std::min(leave, (speed > 0 ? high : low) / speed);
  }
  // `leave` starts at the sweep's length, so a touch beyond it fails here too. A negative `leave`
  // means the shape is already behind.
  if (enter > leave || leave < 0) return std::nullopt;

  // A negative `enter` means that they overlap from the start.
  const float distance = std::max(enter, 0.f);
  const Vec2 centre = box.from + box.direction * distance;
  const float along = glm::dot(centre - shape.a, edge);
  // The edge's point nearest to the box's centre, then pulled into the box in the line below.
  const Vec2 nearest = shape.a + edge * std::clamp(along, 0.f, glm::distance(shape.a, shape.b));
  return Touch{distance, glm::clamp(nearest, centre - box.half, centre + box.half), normal};
}

}  // namespace

std::optional<Touch> FirstTouch(const Sweep& sweep, const Capsule& shape) {
  if (sweep.half != Vec2(0)) return BoxAgainst(sweep, shape);
  if (shape.radius > 0) return RayAgainstCircle(sweep, shape.a, shape.radius);
  return RayAgainstEdge(sweep, shape.a, shape.b);
}

}  // namespace engine
