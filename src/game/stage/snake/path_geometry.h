#pragma once

#include "game/prelude.h"

namespace game {

/// A road fades out over its last stretch.
inline constexpr float kRoadFadeLength = 28;
inline constexpr float kGuideHalfWidth = 1.f / 96;
/// The guide line leaves this much room on each side of a corner.
inline constexpr float kGuideGap = 17.5f / 96;

/// The path's length up to each of its points.
std::vector<float> Distances(std::span<const Vec2> points);

/// The last point from which the road is still whole, or -1.
int FadeIndex(std::span<const float> distances);

/// Where the line from `point` meets the plane; `point` itself when the two run side by side.
template <class Vec>
Vec GetIntersectWithLineAndPlane(Vec point, Vec direction, Vec normal, Vec planePoint) {
  const float approach = glm::dot(direction, normal);
  if (std::abs(approach) < 1e-6f) return point;
  return point + direction * (glm::dot(planePoint - point, normal) / approach);
}

/// A road's two sides, with a vertex for each point of its path.
struct Borders {
  std::vector<Vec2> right;
  std::vector<Vec2> left;
};

/// Mitres both sides around every corner of a path of two or more points. The last stretch of a
/// final section runs straight up.
Borders TraceBorders(std::span<const Vec2> points, float halfWidth, bool finalSection);

/// The road between `borders`, with a texture v and an opacity for each point.
Mesh MakeRoad(const Borders& borders, std::span<const float> v, std::span<const float> alphas);

/// The two ends of the guide line's piece along each stretch of the path.
std::vector<Vec2> GuideLineEnds(std::vector<Vec2> points, bool finalSection);

}  // namespace game
