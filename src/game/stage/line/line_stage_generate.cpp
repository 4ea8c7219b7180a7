/*
 * Builds a playable section from a plan. Generate simulates the path first, as the targets,
 * markers, crowns, diamonds and line mesh are all placed from it, then hands its data to the
 * controller and hangs the objects under one root, where the controller later looks for its
 * targets. GenerateBeatPoints must come before the markers and items, because they take their side
 * from a target's playerDir, and before the mesh, because it collects the line's vertices.
 */
#include "game/stage/line/line_stage_generate.h"

#include "game/stage/draw_order.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/items/revive_point_tips.h"
#include "game/stage/line/beat_point_group.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_path.h"
#include "game/stage/load/strip.h"

namespace game {
namespace {

using BeatPoints = std::vector<Handle<BeatPoint>>;

constexpr float kLineHalfWidth = 0.15f;
constexpr float kLeadIn = 1.5f;
/// The line reaches this far into each bar.
constexpr float kBarOverlap = 0.02f;

void HandOver(const LinePath& path, BreakLineStageController& section) {
  section.inputTimePoints = path.inputTimes;
  // These lists run in parallel, one entry per revive point, so each must grow here or an index
  // would pick values from different points.
  for (const LinePath::RevivePoint& revive : path.revives) {
    section.reviveTimePoints.push_back(revive.time);
    section.revivePosition.push_back(revive.figure.position);
    section.reviveMoveType.push_back(revive.figure.moveType);
    section.reviveDir.push_back(revive.figure.l_r);
    section.revivePathTimeCount.push_back(revive.figure.pathTimeCount);
    section.reviveTriggerPoint.push_back(revive.trigger);
    section.reviveTriggerTimePoint.push_back(revive.triggerTime);
    section.reviveBeatIndex.push_back(revive.beatIndex);
  }
}

/// A target at each hit point, those closer than `mergeDis` in groups. Adds the two ends of every
/// single bar and every group to `lineVertices`.
BeatPoints GenerateBeatPoints(std::span<const Vec2> hitPoints, float mergeDis,
                              const Template& pfbPointGO, Object& root,
                              std::vector<Vec2>& lineVertices) {
  BeatPoints points;
  const auto addBarEnd = [&](const BeatPoint& point, float side) {
    lineVertices.push_back(Vec2(point.Owner().Position()) +
                           Vec2(0, side * (point.sr->Size().y / 2 - kBarOverlap)));
  };
  for (size_t first = 0, last = 0; first < hitPoints.size(); first = ++last) {
    // Only the gap to the next hit counts, so a group can grow longer than mergeDis: with 1.5,
    // hits at 0, 1, 2 and 5 give the group 0-2 and a single target.
    while (last + 1 < hitPoints.size() && hitPoints[last + 1].y - hitPoints[last].y < mergeDis) {
      ++last;
    }
    Object& parent = last > first ? root.AddChild(fmt::format("{}-{}", first, last)) : root;
    if (last > first) parent.SetPosition(hitPoints[first]);
    for (size_t i = first; i <= last; ++i) {
      Object& object = pfbPointGO.Instantiate(&parent);
      object.SetName(std::to_string(i));
      object.SetPosition(hitPoints[i]);
      // The points follow hitPoints one for one, so a beatIndex from the path fits both.
      points.push_back(object.Get<BeatPoint>());
      points.back()->SetLen(mergeDis);
    }
    // The layout comes before the bar ends are added, since those read the members' places and
    // sizes.
    if (last > first) parent.Add<BeatPointGroup>().ReLayout();
    addBarEnd(*points[first], -1);
    addBarEnd(*points[last], 1);
  }

  // The figure starts on the left and changes sides only where HitDir is 1. HitDirs of 1, -1, 1
  // give playerDirs of -1, 1, 1.
  int side = -1;
  for (const auto& point : points) {
    point->playerDir = side;
    if (point->HitDir() == 1) side = -side;
  }
  return points;
}

std::vector<Handle<RevivePointTips>> CreateReviveMarkers(const LinePath& path,
                                                         const BeatPoints& points,
                                                         const Template& marker, Object& root) {
  std::vector<Handle<RevivePointTips>> markers;
  if (!marker) return markers;
  for (const LinePath::RevivePoint& revive : path.revives) {
    Object& object = marker.Instantiate(&root);
    object.SetName(fmt::format("ReviveTrigger—{}", markers.size()));
    markers.push_back(object.Get<RevivePointTips>());
    // After a target, the marker gets the side opposite to that target's playerDir; with no target
    // before it, it gets 1.
    const bool onTarget = revive.beatIndex >= 0;
    markers.back()->Init(onTarget, onTarget ? -points[revive.beatIndex]->playerDir : 1,
                         {0, revive.trigger.y}, true);
  }
  return markers;
}

// Keeps the distance from the line and replaces only the side: x 1.2 with playerDir -1 becomes
// -1.2.
Vec2 OnSideOf(const BeatPoint& point, Vec2 position) {
  return {std::abs(position.x) * point.playerDir, position.y};
}

/// Each crown lies on the side from which the figure comes to the next target.
std::vector<Handle<Crown>> CreateCrown(const LinePath& path, const BeatPoints& points,
                                       const Template& pfbCrown, Object& root) {
  std::vector<Vec2> positions = path.crowns;
  for (Vec2& crown : positions) {
    const auto above = std::ranges::lower_bound(
        points, crown.y, {}, [](const auto& point) { return point->Owner().Position().y; });
    // A crown no higher than the first target keeps its simulated place, and this also covers an
    // empty list. One above every target takes the last one's side.
    if (above == points.begin()) continue;
    crown = OnSideOf(above == points.end() ? *points.back() : **above, crown);
  }
  return PlaceAll<Crown>(pfbCrown, positions, root);
}

std::vector<Handle<Diamond>> CreateDiamond(const LinePath& path, const BeatPoints& points,
                                           const Template& pfbDiamond, Object& root) {
  std::vector<Vec2> positions;
  for (const auto& [position, beatIndex] : path.diamonds) {
    // A diamond after the last target has a beatIndex equal to the size, so it has no target to
    // take a side from and stays put.
    positions.push_back(beatIndex < points.size() ? OnSideOf(*points[beatIndex], position)
                                                  : position);
  }
  return PlaceAll<Diamond>(pfbDiamond, positions, root);
}

}  // namespace

Handle<BreakLineStageController> LineStageGenerate::Generate(const SectionPlan& plan,
                                                             TimePoints& timePointConfigList,
                                                             float mergeDis,
                                                             const Template& pfbPointGO,
                                                             float& endY) {
  if (mergeDis <= 0) return {};
  // Made before the simulation because its own x is the figure's starting x; if the simulation
  // gives nothing, it is destroyed again.
  const auto section = Instantiate<BreakLineStageController>("pfb_BLSC");
  section->position.y = plan.y;
  section->Owner().SetPosition(section->position);
  section->finalController = plan.finalController;
  section->startTimePoint = plan.startTime;
  const auto path = SimulateLinePath(plan, timePointConfigList, section->position.x, mergeDis,
                                     LineStageMoveParams::Shared(), s_lineOffset);
  if (!path) {
    section->Owner().Destroy();
    return {};
  }
  endY = path->endY;
  HandOver(*path, *section);

  Object& root = Object::Create("LINE_STAGE");
  root.SetTag(kStageTag);
  section->beatPointsParent = root;
  if (!plan.finalController) {
    Object& door = plan.pfbTransitionDoor.Instantiate(&root);
    door.SetLayer("LineStage");
    door.SetPosition(Vec2(0, endY));
    door.SetLocalScale(1.5f);
  }
  // The bar ends go in between the section's start and end, so the points run from bottom to top:
  // two single targets give start, bottom, top, bottom, top, end.
  std::vector<Vec2> line{{0, plan.y}};
  const BeatPoints points = GenerateBeatPoints(path->hitPoints, mergeDis, pfbPointGO, root, line);
  line.emplace_back(0, endY);
  section->revivePointTips = CreateReviveMarkers(*path, points, plan.pfbRevivePoint, root);
  section->crowns = CreateCrown(*path, points, plan.pfbCrown, root);
  section->diamonds = CreateDiamond(*path, points, plan.pfbDiamond, root);
  GenerateMesh(std::move(line), root);
  return section;
}

void LineStageGenerate::GenerateMesh(std::vector<Vec2> vertices, Object& root) {
  if (vertices.empty()) return;
  const Vec2 start = vertices.front();
  // Adds a lead-in that begins 1.5 below the start and ends 0.00015 above it, so that it slightly
  // overlaps the line proper.
  vertices.insert(vertices.begin(), {start - Vec2(0, kLeadIn), start + Vec2(0, kLeadIn * 0.0001f)});
  Mesh mesh = MakeStrips(vertices, kLineHalfWidth);
  const size_t count = mesh.vertices.size();
  mesh.colors.assign(count, kBlack);
  // Clears the first two and last two mesh vertices while the rest stay black, which relies on
  // MakeStrips returning them in order from one end to the other.
  for (const size_t end : {size_t{0}, size_t{1}, count - 2, count - 1}) mesh.colors[end] = kClear;

  auto& renderer = root.Add<MeshRenderer>();
  renderer.sortingOrder = draw_order::kLine;
  renderer.material = Assets::Load<Material>("mat_default_lineStage");
  renderer.SetMesh(std::move(mesh));
}

}  // namespace game
