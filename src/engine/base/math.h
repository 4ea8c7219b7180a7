#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Reads NaN as 0, so that a bad ratio cannot spread.
constexpr float Clamp01(float t) { return t > 0 ? (t < 1 ? t : 1) : 0; }

/// Blends from `from` to `to`; `t` is clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vec>
Vec Normalized(const Vec& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec(0);
}

/// `from` moved at most `step` towards `to`.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// `v` turned counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// An angle brought into 0 to 360.
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

/// An upright rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Direction(p); }

  /// The upright rectangle that holds the transformed `r`.
  Rect Bounds(const Rect& r) const {
    const Vec2 size = r.Size();
    return Rect::Around(Point(r.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
  }

  /// A flattened transform has no inverse; everything then maps to the origin.
  Affine Inverse() const {
    const float determinant = Cross(x, y);
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace engine
