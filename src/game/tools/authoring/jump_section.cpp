// DIYLineRecord: jump sections.

#include "game/stage/draw_order.h"
#include "game/stage/jump/jump_stage_controller.h"
#include "game/tools/authoring/diy_line_record.h"

namespace game {
namespace {

/// A take-off this near its point scores.
constexpr float kWindowReach = 0.32f;
constexpr float kMarkerHeight = 0.3f;
/// A ladder ends before a point this near the ground.
constexpr float kNearGround = 0.2f;
/// The wall's template reaches this far towards the ground.
constexpr float kWallDepth = 0.32f;
/// How far a wall runs on after its point: room for a late tap, or for a thorn to stand on.
constexpr float kRungLength = 0.45f;
constexpr float kStepLength = 0.9f;
/// The most that a wall starts early, for a figure that took off early.
constexpr float kLongestLeadIn = 0.6f;

void DrawReviveLine(Object& marker) {
  auto& line = marker.Add<LineRenderer>();
  line.width = 0.05f;
  line.color = {{0, kit::kMint.Faded(0)}, {0.5f, kit::kMint.Faded(0.6f)}, {1, kit::kMint.Faded(0)}};
  line.sortingOrder = draw_order::kRoad - 1;
  line.SetPoints(std::array<Vec2, 3>{{{-5, 0}, {0, 0}, {5, 0}}});
}

}  // namespace

JumpStageController& DIYLineRecord::Jumper() const {
  return dynamic_cast<JumpStageController&>(*stageController);
}

Result<> DIYLineRecord::GetJumpStagePoint() {
  if (const Result<> read = LoadTimePointConfig(); !read) return read;
  std::vector<float> taps = TapsBefore(endTime);
  if (taps.empty()) return EmptyWindow();
  Jumper().inputTimePoints = std::move(taps);
  return {};
}

void DIYLineRecord::RecordJumpPath() {
  const JumpStageController& jumper = Jumper();
  const Vec2 start = jumper.recordPosition();
  data.points.clear();
  for (const float tap : TapsBefore(endTime)) {
    Vec2 point = start + Vec2(0, (tap - startTime) * JumpArc::moveSpeed);
    if (!data.points.empty()) {
      point.x = std::min(groundX, JumpArc::ArcX(data.points.back(), jumper.gravityDir, point.y));
    }
    data.points.push_back(point);
  }
}

Result<> DIYLineRecord::CreatePoint4JumpStage() {
  if (data.points.empty()) return Failure{"no path has been recorded"};
  JumpStageController& jumper = Jumper();
  jumper.startTimePoint = startTime;
  jumper.inputTimePoints = timePoints;
  ClearTargetChilds();
  jumper.points.clear();
  for (const Vec2& point : std::span(data.points).first(data.points.size() - 1)) {
    jumper.points.push_back(
        {.l = point.y - kWindowReach,
         .r = point.y + kWindowReach,
         .go = Place(pfb_jumpPoint, point - jumper.gravityDir * kMarkerHeight)});
  }
  PlaceJumpObstacles();
  RecordJumpRevives();
  return {};
}

void DIYLineRecord::PlaceJumpObstacles() const {
  const std::vector<Vec2>& points = data.points;
  const size_t last = points.size() - 1;
  const auto placeEnemy = [&](size_t i) {
    Place(pfb_jumpStageEnemy, points[i] + enemyPointYOffset).SetName(std::to_string(i));
  };
  const auto continuesLadder = [&](size_t i, bool open) {
    return points[i + 1].y - points[i].y < ladderDis ||
           (open && std::abs(points[i + 1].x - groundX) > kNearGround);
  };

  for (size_t first = 0, end = 0; first <= last; first = ++end) {
    while (end < last && continuesLadder(end, end > first)) ++end;
    // A tap that comes just before the figure is down again needs something to take off from.
    if (points[first].x < groundX) PlaceWall(first, kStepLength);
    if (end == first) {
      placeEnemy(first);
    } else if (first + 1 == last) {
      placeEnemy(first);
      PlaceWall(last, kRungLength);
    } else {
      BuildLadder(first, end);
    }
  }
}

void DIYLineRecord::BuildLadder(size_t first, size_t last) const {
  Place(pfb_jumpDoubleEnemy, data.points[first]).SetName(std::to_string(first));
  for (size_t i = first + 1; i <= last; ++i) PlaceWall(i, kRungLength);
}

void DIYLineRecord::PlaceWall(size_t index, float reachAhead) const {
  const Vec2 point = data.points[index];
  Object& wall = Place(pfb_jumpStageWall, point);
  wall.SetName(std::to_string(index));
  wall.SetLocalScale(Vec2(std::abs(point.x - groundX) / kWallDepth, 1));

  // It starts just ahead of the figure at the top of its jump, which forgives an early and a late
  // take-off alike.
  const float gap = index > 0 ? point.y - data.points[index - 1].y : INFINITY;
  const float leadIn = std::min(gap - JumpArc::halfJumpDis, kLongestLeadIn) - Jumper().size.y / 2;
  wall.Get<JumpSurface>()->SetBox({{0, -leadIn}, {kWallDepth, reachAhead}});
}

void DIYLineRecord::RecordJumpRevives() const {
  JumpStageController& jumper = Jumper();
  ClearRevivePoints();
  jumper.reviveIsGround.clear();
  jumper.reviveJumpPoints.clear();
  const std::vector<float> taps = TapsBefore(endTime);

  for (const TimePointConfig& point : timePointConfigList) {
    if (!point.revive || point.time <= startTime || point.time >= endTime) continue;
    // The prediction lets a figure sink into the ground before it counts as landed, and a jump
    // from there would start inside it. So it runs from the last recorded take-off.
    JumpArc::State state{.isGround = jumper.isGround, .position = jumper.position};
    float since = startTime;
    const size_t made = std::min<size_t>(std::ranges::upper_bound(taps, point.time) - taps.begin(),
                                         data.points.size());
    if (made > 0) {
      const Vec2 takeOff = data.points[made - 1] - jumper.gravityDir * jumper.size.x / 2.f;
      state = {.isGround = false, .jumpPoint = takeOff, .position = takeOff};
      since = taps[made - 1];
    }
    state = JumpArc::GetStateByTime(taps, groundX, jumper.gravityDir, state, JumpArc::moveSpeed,
                                    since, point.time);
    AddRevivePoint(point.time, state.position);
    jumper.reviveIsGround.push_back(state.isGround);
    jumper.reviveJumpPoints.push_back(state.jumpPoint);
    Place({"Revive", DrawReviveLine}, state.position);
  }
}

}  // namespace game
