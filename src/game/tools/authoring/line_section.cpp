// DIYLineRecord: break-line sections.

#include "game/stage/line/beat_point_group.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_path.h"
#include "game/tools/authoring/diy_line_record.h"

namespace game {
namespace {

using MoveType = BreakLineStageController::MoveType;

constexpr float kStepSeconds = 0.02f;
/// The line reaches this far into each bar.
constexpr float kBarOverlap = 0.02f;

/// With `side` -1 the bottom of the bar, with 1 its top.
Vec2 BarEnd(const BeatPoint& point, float side) {
  // A bar 1.5 high has its ends 0.73 from its centre.
  return Vec2(point.Owner().Position()) + Vec2(0, side * (point.sr->Size().y / 2 - kBarOverlap));
}

}  // namespace

BreakLineStageController& DIYLineRecord::Line() const {
  // The cast to a reference throws if the controller is of another kind.
  return dynamic_cast<BreakLineStageController&>(*stageController);
}

// Plays the section once without targets to learn where the figure is at each time, then places
// the objects there and puts the controller back to its start.
Result<> DIYLineRecord::LoadLineStage() {
  BreakLineStageController& line = Line();
  line.startTimePoint = startTime;
  // Clearing comes before the checks, so a failed load leaves the target empty.
  ClearTargetChilds();
  if (const Result<> read = LoadTimePointConfig(); !read) return read;
  const Result<float> end = LineBuildEnd();
  if (!end) return Failure{end.Reason()};

  line.beatPointsParent = target;
  line.Owner().SetPosition(line.position);
  line.Initialize(0);
  line.OnActive(0);
  line.invincible = true;
  std::vector<Vec2> hits, diamonds;
  DriveLine(*end, hits, diamonds);

  // Targets are placed in the order of the taps, which MergeBeatPoints relies on when it compares
  // neighbours.
  for (const Vec2& hit : hits) {
    Place(Template::Find("pfb_LineStage_Point 1.6"), hit).Get<BeatPoint>()->SetLen(mergeDis);
  }
  // The end point and the door stand where the drive stopped, so they must be placed before the
  // position is reset below.
  PlaceEmpty("EndPoint", line.position);
  if (!line.finalController) {
    Object& door = Place(Template::Find("pfb_TransitionDoor"), {line.xOffset, line.position.y});
    door.SetLayer("LineStage");
    door.SetLocalScale(1.5f);
  }

  line.position = line.startPosition;
  line.Owner().SetPosition(line.position);
  line.l_r = line.startlr;
  line.invincible = false;
  line.hitLine = true;
  line.moveType = MoveType::Up;
  line.pathTimeCount = line.inputCount = 0;

  // Runs after the reset, because the first stretch of line begins at the controller's position,
  // which must be the start again.
  MergeBeatPoints();
  for (const Vec2& revive : line.revivePosition) Place(Template::Find("pfb_ReviveLine"), revive);
  CreateDiamond(diamonds);
  return {};
}

Result<float> DIYLineRecord::LineBuildEnd() const {
  // Stepping just past endTime lets a tap exactly at the end be seen, so that it counts against
  // the room for the door. If it is the sole tap, the window is treated as empty.
  const std::vector<float> taps = TapsBefore(std::nextafter(endTime, INFINITY));
  if (taps.empty() || taps.front() == endTime) return EmptyWindow();
  if (const Result<> room = CheckRoomForDoor(taps.back()); !room) return Failure{room.Reason()};
  // With a door, the drive stops 0.4 s early: an end at 10 gives 9.6. The check above has made
  // sure that the last tap lies before that.
  return endTime - (stageController->finalController ? 0 : tranisitionOffsetTime);
}

void DIYLineRecord::DriveLine(float end, std::vector<Vec2>& hits, std::vector<Vec2>& diamonds) {
  BreakLineStageController& line = Line();
  ClearRevivePoints();
  line.inputTimePoints = line.revivePathTimeCount = {};
  line.reviveDir = line.reviveBeatIndex = {};
  line.reviveMoveType.clear();
  hitDir4HitLine = 1;

  float now = startTime;
  for (int i = 0; i < std::ssize(timePointConfigList); ++i) {
    const TimePointConfig& point = timePointConfigList[i];
    if (point.time < startTime || point.time >= end) continue;
    // Advances from the previous point to this one, and `now` takes the new time in the same step.
    StepLine(std::exchange(now, point.time), point.time);
    if (point.input) {
      // The position is noted before the tap is handled, so the target stands where the figure was
      // when the tap came.
      hits.push_back(line.recordPosition());
      line.HandleInput();
      if (saveInputPoint) Object::Create(fmt::format("p{}", i)).SetPosition(line.position);
      line.inputTimePoints.push_back(now);
      if (CheckMerge(i)) hitDir4HitLine = -1;
    }
    if (point.revive) {
      line.OnUpdate(0, now, false);
      AddRevivePoint(now, line.position);
      line.reviveMoveType.push_back(line.moveType);
      line.reviveDir.push_back(line.l_r);
      line.revivePathTimeCount.push_back(line.pathTimeCount);
      // Index of the last target hit, a tap at this same time included, or -1 before the first
      // tap.
      line.reviveBeatIndex.push_back(static_cast<int>(hits.size()) - 1);
    }
    if (point.diamond) diamonds.push_back(line.position);
  }
  // Runs on from the last point, so that the end point lies at the end of the window and not at
  // the last event.
  StepLine(now, end);
}

void DIYLineRecord::StepLine(float from, float to) {
  BreakLineStageController& line = Line();
  while (from < to) {
    // The last step is cut short to land exactly on `to`: 0.05 s is run as 0.02, 0.02 and 0.01.
    const float next = std::min(from + kStepSeconds, to);
    line.OnUpdate(next - from, next, false);
    from = next;
    // The targets are not there yet, so the bounce that a group will give is given here.
    if (hitDir4HitLine == -1 && line.inputCount == 0 && line.moveType != MoveType::Sprint) {
      // The exchange resets the flag, so each bounce is given once. The position is then mirrored
      // about the line: with xOffset 0, an x of 0.2 becomes -0.2.
      line.l_r *= std::exchange(hitDir4HitLine, 1);
      line.position.x = 2 * line.xOffset - line.position.x;
    }
  }
}

bool DIYLineRecord::CheckMerge(int i) const {
  // The qualifier is needed, as the member of the same name hides the free function.
  return game::CheckMerge(timePointConfigList, i, Line().upSpeed, mergeDis);
}

void DIYLineRecord::MergeBeatPoints() {
  const std::vector<BeatPoint*> points = target->GetAllInChildren<BeatPoint>();
  const auto height = [&](size_t i) { return points[i]->Owner().Position().y; };
  // GroupBeatPoints finds the targets again by these numbers.
  for (size_t i = 0; i < points.size(); ++i) points[i]->Owner().SetName(std::to_string(i));

  linePosition4Mesh = {{Line().xOffset, Line().position.y}};
  // Closeness is judged between neighbours, so a group may be longer than mergeDis: heights 0, 1,
  // 2 and 5 with 1.5 give one group of three and a single target.
  for (size_t first = 0, last = 0; first < points.size(); first = ++last) {
    while (last + 1 < points.size() && height(last + 1) - height(last) < mergeDis) ++last;
    if (last > first) GroupBeatPoints(first, last);
    // Closes the stretch opened before, and the next line opens another above the target. The ends
    // are read after grouping, so they follow the group's layout.
    linePosition4Mesh.push_back(BarEnd(*points[first], -1));
    linePosition4Mesh.push_back(BarEnd(*points[last], 1));
  }
  linePosition4Mesh.emplace_back(Line().xOffset, target->Find("EndPoint")->Position().y);
}

void DIYLineRecord::GroupBeatPoints(size_t first, size_t last) const {
  const int place = GetIndex(std::to_string(first));
  Object& object = PlaceEmpty(fmt::format("{}-{}", first, last), target->Child(place)->Position());
  // The group takes the place of its first member, which keeps the target's children in order.
  object.SetSiblingIndex(place);
  for (size_t i = first; i <= last; ++i) target->Find(std::to_string(i))->SetParent(&object);
  auto& group = object.Add<BeatPointGroup>();
  // The layout is done once all members have been moved in.
  group.ReLayout();
  for (const auto& point : group.points) point->sr->color = comboBeatPointColor;
}

}  // namespace game
