#include "game/stage/snake/snake_geometry.h"

#include "game/stage/load/strip.h"

namespace game {
namespace {

constexpr float kStartX = -1.4f;
constexpr float kLeadIn = 1.5f;
/// The road fades out over its last stretch.
constexpr float kFadeLength = 28;
constexpr float kLineHalfWidth = 1.f / 96;
/// The guide line leaves this much room on each side of a corner.
constexpr float kLineGap = 17.5f / 96;

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

/// The path's length up to each of its points.
std::vector<float> Distances(std::span<const Vec2> points) {
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  return distances;
}

/// The last point from which the road is still whole, or -1.
int FadeIndex(std::span<const float> distances) {
  for (int i = static_cast<int>(distances.size()) - 1; i > 0; --i) {
    if (distances.back() - distances[i - 1] >= kFadeLength) return i;
  }
  return -1;
}

/// Where the line from `point` meets the plane; `point` itself when the two run side by side.
Vec2 GetIntersectWithLineAndPlane(Vec2 point, Vec2 direction, Vec2 normal, Vec2 planePoint) {
  const float approach = glm::dot(direction, normal);
  if (std::abs(approach) < 1e-6f) return point;
  return point + direction * (glm::dot(planePoint - point, normal) / approach);
}

void NoteRevive(SnakeGeometry& g, float time, Vec2 position, int angle) {
  const bool afterCorner = !g.snakePosition4Mesh.empty();
  g.reviveTimePoints.push_back(time);
  g.revivePosition.push_back(position);
  g.reviveAngle.push_back(angle);
  g.reviveTriggerPoint.push_back(afterCorner ? g.snakePosition4Mesh.back() : position);
  g.reviveTriggerTimePoint.push_back(afterCorner ? g.ipt.back() : time);
}

void WalkPath(SnakeGeometry& g, const SectionPlan& plan, TimePoints list, int angle,
              float moveSpeed) {
  const bool endsStage = plan.endTime > list.back().time;
  if (endsStage) list.push_back({.time = plan.endTime, .input = true});
  g.startPosition = {kStartX, plan.y};
  glm::dvec2 position = g.startPosition;
  double cursor = plan.startTime;
  const auto moveTo = [&](float time) {
    position += glm::dvec2(GetVectorByAngle(angle)) * ((time - cursor) * moveSpeed);
    cursor = time;
    return Vec2(position);
  };

  for (const auto& point : list) {
    // A point right at the start belongs to the section before.
    if (point.time <= plan.startTime) continue;
    if (point.time > plan.endTime) break;
    const Vec2 here = moveTo(point.time);
    if (point.input) {
      g.snakePosition4Mesh.push_back(here);
      g.ipt.push_back(point.time);
      angle = -angle;
    }
    if (point.revive) NoteRevive(g, point.time, here, angle);
    if (point.crown) g.crownPosition.push_back(here);
    if (point.diamond) g.diamondPosition.push_back(here);
  }
  g.endPosition = moveTo(plan.endTime);
  if (!endsStage) g.snakePosition4Mesh.push_back(g.endPosition);
}

/// Mitres the two borders around every corner.
void TraceBorders(SnakeGeometry& g, std::span<const Vec2> points, bool finalSection) {
  const size_t segments = points.size() - 1;
  const auto direction = [&](size_t k) { return Normalized(points[k + 1] - points[k]); };
  const Vec2 side = RightOf(direction(0)) * kRoadHalfWidth;
  g.edges1 = {points[0] + side};
  g.edges2 = {points[0] - side};

  for (size_t k = 0; k < segments; ++k) {
    Vec2 a = g.edges1.back();
    Vec2 b = g.edges2.back();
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
      const Vec2 normal = std::abs(Cross(d, e)) < 0.1f ? d : n;
      a = GetIntersectWithLineAndPlane(a, d, normal, points[k + 1] + n * kRoadHalfWidth);
      b = GetIntersectWithLineAndPlane(b, d, normal, points[k + 1] - n * kRoadHalfWidth);
    }
    g.edges1.push_back(a);
    g.edges2.push_back(b);
  }
}

/// Builds the road, and gives its fade index.
int GenerateMesh(SnakeGeometry& g, std::vector<Vec2> points, const SectionPlan& plan) {
  if (!plan.startController) {
    points.insert(points.begin(), points[0] + Normalized(points[0] - points[1]) * kLeadIn);
  }
  const std::vector<float> distances = Distances(points);
  const float total = distances.back();
  const int fadeIndex = FadeIndex(distances);
  Log::Info("fadeIndex:{}", fadeIndex);
  TraceBorders(g, points, plan.finalController);

  for (int i = 0; i < std::ssize(points); ++i) {
    float alpha = i > fadeIndex ? (total - distances[i]) / kFadeLength : 1;
    if (i + 1 == std::ssize(points) || (i == 0 && !plan.startController)) alpha = 0;
    const float v = InverseLerp(0, total, distances[i]);
    g.path.vertices.insert(g.path.vertices.end(), {Vec3(g.edges1[i], 0), Vec3(g.edges2[i], 0)});
    g.path.uv.insert(g.path.uv.end(), {Vec2(0, v), Vec2(1, v)});
    g.path.colors.insert(g.path.colors.end(), 2, kWhite.WithAlpha(alpha));
    if (i == 0) continue;
    const int j = 2 * (i - 1);
    g.path.triangles.insert(g.path.triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
  }
  return fadeIndex;
}

/// Alpha is the progress along the path, and red the opacity, which falls from `fadeIndex` on.
void Computer4StageLine(Mesh& line, std::span<const Vec2> ends, float total, int fadeIndex) {
  std::vector<float> progress;
  float along = 0;
  for (size_t i = 0; i < ends.size(); i += 2) {
    progress.push_back(InverseLerp(0, total, along));
    along += glm::distance(ends[i], ends[i + 1]);
    progress.push_back(InverseLerp(0, total, along));
    along += 2 * kLineGap;
  }
  const int piece = std::clamp(fadeIndex, 0, static_cast<int>(ends.size()) / 2 - 1);
  const float fadeStart = progress[2 * piece];
  for (const float alpha : progress) {
    line.colors.insert(line.colors.end(), 2,
                       Color{1 - InverseLerp(fadeStart, 1, alpha), 0, 0, alpha});
  }
}

/// The guide line: one piece for each segment, with a gap around the corners.
void GenerateLine(SnakeGeometry& g, std::vector<Vec2> points, bool finalSection, int fadeIndex) {
  const float total = Distances(points).back();
  if (finalSection) {
    const Vec2 corner = points[points.size() - 2];
    points.back() = corner + Vec2(0, glm::distance(corner, points.back()));
  }
  std::vector<Vec2> ends;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = i == 0 ? points[i] : MoveTowards(points[i], points[i + 1], kLineGap);
    ends.insert(ends.end(), {from, MoveTowards(points[i + 1], from, kLineGap)});
  }
  g.line = MakeStrips(ends, kLineHalfWidth);
  Computer4StageLine(g.line, ends, total, fadeIndex);
}

}  // namespace

std::optional<SnakeGeometry> ComputeSnakeGeometry(const SectionPlan& plan, TimePoints list,
                                                  int angle, float moveSpeed) {
  if (list.empty()) return {};
  SnakeGeometry g;
  WalkPath(g, plan, std::move(list), angle, moveSpeed);
  if (g.snakePosition4Mesh.size() < 2) return {};

  std::vector<Vec2> points = g.snakePosition4Mesh;
  points.insert(points.begin(), g.startPosition);
  const int fadeIndex = GenerateMesh(g, points, plan);
  GenerateLine(g, std::move(points), plan.finalController, fadeIndex);
  return g;
}

}  // namespace game
