/*
 * Works out the shapes that follow a snake path from its points alone. Distances feeds FadeIndex,
 * TraceBorders gives the road's two sides, and MakeRoad joins them into a mesh, while
 * GuideLineEnds cuts the thinner line into pieces. Borders, v and alphas need one entry for each
 * point, since MakeRoad reads them by the same index.
 */
#include "game/stage/snake/path_geometry.h"

namespace game {
namespace {

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

}  // namespace

std::vector<float> Distances(std::span<const Vec2> points) {
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  return distances;
}

// Walks back from the end to the first point with less than the fade length left. Lengths 0, 10,
// 30 and 50 give 2, as 40 are left at point 1 and 20 at point 2. A path shorter than 28 gives -1.
int FadeIndex(std::span<const float> distances) {
  for (int i = static_cast<int>(distances.size()) - 1; i > 0; --i) {
    if (distances.back() - distances[i - 1] >= kRoadFadeLength) return i;
  }
  return -1;
}

Borders TraceBorders(std::span<const Vec2> points, float halfWidth, bool finalSection) {
  const size_t segments = points.size() - 1;
  const auto direction = [&](size_t k) { return Normalized(points[k + 1] - points[k]); };
  const Vec2 side = RightOf(direction(0)) * halfWidth;
  Borders borders{{points[0] + side}, {points[0] - side}};

  for (size_t k = 0; k < segments; ++k) {
    Vec2 a = borders.right.back();
    Vec2 b = borders.left.back();
    const Vec2 d = direction(k);
    if (finalSection && k + 1 == segments) {
      const Vec2 rise(0, glm::distance(points[k], points[k + 1]));
      a += rise;
      b += rise;
    } else if (d != Vec2(0)) {
      // Taps at the same moment leave segments with no direction: look past them.
      Vec2 e(0);
      for (size_t next = k + 1; next < segments && e == Vec2(0); ++next) e = direction(next);
      if (e == Vec2(0)) e = d;
      const Vec2 n = RightOf(e);
      // The next stretch's border is the cutting plane, which makes the mitre. With two stretches
      // nearly in line that cut could lie far off, so the side is cut square instead, as it is at
      // the path's end, where e equals d.
      const Vec2 normal = std::abs(Cross(d, e)) < 0.1f ? d : n;
      a = GetIntersectWithLineAndPlane(a, d, normal, points[k + 1] + n * halfWidth);
      b = GetIntersectWithLineAndPlane(b, d, normal, points[k + 1] - n * halfWidth);
    }
    borders.right.push_back(a);
    borders.left.push_back(b);
  }
  return borders;
}

Mesh MakeRoad(const Borders& borders, std::span<const float> v, std::span<const float> alphas) {
  Mesh road;
  for (int i = 0; i < std::ssize(borders.right); ++i) {
    road.vertices.insert(road.vertices.end(),
                         {Vec3(borders.right[i], 0), Vec3(borders.left[i], 0)});
    road.uv.insert(road.uv.end(), {Vec2(0, v[i]), Vec2(1, v[i])});
    road.colors.insert(road.colors.end(), 2, kWhite.WithAlpha(alphas[i]));
    if (i == 0) continue;
    const int j = 2 * (i - 1);
    road.triangles.insert(road.triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
  }
  return road;
}

std::vector<Vec2> GuideLineEnds(std::vector<Vec2> points, bool finalSection) {
  if (finalSection) {
    const Vec2 corner = points[points.size() - 2];
    points.back() = corner + Vec2(0, glm::distance(corner, points.back()));
  }
  std::vector<Vec2> ends;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = i == 0 ? points[i] : MoveTowards(points[i], points[i + 1], kGuideGap);
    // Moving back towards `from`, not the corner, keeps a short stretch from turning inside out:
    // one 0.3 long shrinks to a piece of no length at 0.18.
    ends.insert(ends.end(), {from, MoveTowards(points[i + 1], from, kGuideGap)});
  }
  return ends;
}

}  // namespace game
