/*
 * Computes where on-time taps lead the figure through a section, and the road and guide line along
 * that path. WalkPath comes first: it replays the time points at constant speed and notes corners,
 * revive places and collectibles. Its corners, with the start put in front, then feed GenerateMesh
 * and GenerateLine. The fade index found for the road is handed on to the guide line.
 */
#include "game/stage/snake/snake_geometry.h"

#include "game/stage/load/strip.h"
#include "game/stage/snake/path_geometry.h"

namespace game {
namespace {

constexpr float kStartX = -1.4f;
constexpr float kLeadIn = 1.5f;

void NoteRevive(SnakeGeometry& g, float time, Vec2 position, int angle) {
  // The trigger is the last corner so far, or the revive point itself if there is none. WalkPath
  // adds a corner before it calls this, so a point that is both is its own trigger.
  const bool afterCorner = !g.snakePosition4Mesh.empty();
  g.reviveTimePoints.push_back(time);
  g.revivePosition.push_back(position);
  g.reviveAngle.push_back(angle);
  g.reviveTriggerPoint.push_back(afterCorner ? g.snakePosition4Mesh.back() : position);
  g.reviveTriggerTimePoint.push_back(afterCorner ? g.ipt.back() : time);
}

void WalkPath(SnakeGeometry& g, const SectionPlan& plan, TimePoints list, int angle,
              float moveSpeed) {
  // When the section outlasts the time points, its end counts as a tap. Taps at 1, 2 and 3 with an
  // end at 4 give four positions and four times; with an end at 2.5 they give the corners at 1 and
  // 2, then the end as a position without a time.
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
      // Turned before the revive is noted, so that its angle is the one the figure leaves with.
      angle = -angle;
    }
    if (point.revive) NoteRevive(g, point.time, here, angle);
    if (point.crown) g.crownPosition.push_back(here);
    if (point.diamond) g.diamondPosition.push_back(here);
  }
  g.endPosition = moveTo(plan.endTime);
  if (!endsStage) g.snakePosition4Mesh.push_back(g.endPosition);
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

  std::vector<float> v, alphas;
  for (int i = 0; i < std::ssize(points); ++i) {
    const bool clear = i + 1 == std::ssize(points) || (i == 0 && !plan.startController);
    // Lengths 0, 10, 30, 43 and 50 have fade index 2, so the point at 43 gets 7 / 28 = 0.25.
    alphas.push_back(clear ? 0 : i > fadeIndex ? (total - distances[i]) / kRoadFadeLength : 1);
    v.push_back(InverseLerp(0, total, distances[i]));
  }
  Borders borders = TraceBorders(points, kRoadHalfWidth, plan.finalController);
  g.path = MakeRoad(borders, v, alphas);
  g.edges1 = std::move(borders.right);
  g.edges2 = std::move(borders.left);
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
    // Steps over the gaps on both sides of the corner, so that progress stays true to the path's
    // length.
    along += 2 * kGuideGap;
  }
  // The index can be -1, or the last point, which starts no piece.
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
  const std::vector<Vec2> ends = GuideLineEnds(std::move(points), finalSection);
  g.line = MakeStrips(ends, kGuideHalfWidth);
  Computer4StageLine(g.line, ends, total, fadeIndex);
}

}  // namespace

std::optional<SnakeGeometry> ComputeSnakeGeometry(const SectionPlan& plan, TimePoints list,
                                                  int angle, float moveSpeed) {
  if (list.empty()) return {};
  SnakeGeometry g;
  WalkPath(g, plan, std::move(list), angle, moveSpeed);
  // A lone entry is just the section's end, with no corner before it.
  if (g.snakePosition4Mesh.size() < 2) return {};

  std::vector<Vec2> points = g.snakePosition4Mesh;
  points.insert(points.begin(), g.startPosition);
  const int fadeIndex = GenerateMesh(g, points, plan);
  GenerateLine(g, std::move(points), plan.finalController, fadeIndex);
  return g;
}

}  // namespace game
