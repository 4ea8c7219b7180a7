/*
 * Turns the time-point text into the lists that drive a section, and holds the steps shared by
 * line, snake and jump sections. Control starts with LoadTimePointConfig, whose list TapsBefore
 * then cuts down to the window. The builders clear the target, place objects under it and note
 * revive points in the stage controller, so both target and controller must be set before they
 * run.
 */
#include "game/tools/authoring/diy_line_record.h"

#include "game/stage/items/collectibles.h"
#include "game/stage/jump/jump_stage_controller.h"
#include "game/stage/load/section_plan.h"
#include "game/tools/authoring/time_point_text.h"

namespace game {
namespace {

/// A jump needs 0.2 s to get past its top. The rest allows for the rounding of two times.
constexpr float kShortestJumpGap = 0.2f - 0.0003f;

}  // namespace

Result<> DIYLineRecord::LoadTimePoints() {
  timePoints.clear();
  const auto points = ParseTimePointText(timePointsAsset);
  if (!points) return Failure{points.Reason()};
  for (const TimePointConfig& point : *points) timePoints.push_back(point.time + offsetTime);
  return {};
}

Result<> DIYLineRecord::LoadTimePointConfig() {
  // The lists are emptied before the text is parsed, so a failure leaves them empty and not filled
  // from an earlier text.
  timePointConfigList.clear();
  StartRotateTime.clear();
  EndRotateTime.clear();
  Restarttimes = 0;
  const auto points = ParseTimePointText(timePointsAsset);
  if (!points) return Failure{points.Reason()};

  const bool jumps = dynamic_cast<JumpStageController*>(stageController.Get());
  for (TimePointConfig point : *points) {
    // The tag times are taken before the offset is added: with an offset of 0.5, a start at 3 is
    // kept as 3 here and as 3.5 in the list.
    if (point.StartRotate) StartRotateTime.push_back(point.time);
    if (point.EndRotate) EndRotateTime.push_back(point.time);
    // With several restarts the last one wins.
    if (point.Restart) Restarttimes = point.time;
    point.time += offsetTime;
    // The gap is measured to the last point kept, tap or not. Of taps at 1, 1.1 and 1.25 the
    // second is dropped and the third stays, being 0.25 from the first. A dropped point loses its
    // other tags too.
    if (jumps && point.input && !timePointConfigList.empty() &&
        point.time - timePointConfigList.back().time < kShortestJumpGap) {
      Log::Info("111");
    } else {
      timePointConfigList.push_back(point);
    }
  }
  return {};
}

std::vector<float> DIYLineRecord::TapsBefore(float end) const {
  std::vector<float> taps;
  for (const TimePointConfig& point : timePointConfigList) {
    if (point.input && startTime <= point.time && point.time < end) taps.push_back(point.time);
  }
  return taps;
}

Failure DIYLineRecord::EmptyWindow() const {
  return {fmt::format("there is no tap between {} s and {} s", startTime, endTime)};
}

Result<> DIYLineRecord::CheckRoomForDoor(float lastTap) const {
  // A final section has no door and needs no room. Otherwise, with the end at 10, a last tap at
  // 9.5 passes and one at 9.7 fails.
  if (stageController->finalController || endTime - lastTap > tranisitionOffsetTime) return {};
  return Failure{fmt::format("小于最小转换距离: the door needs more than {} s after the last tap",
                             tranisitionOffsetTime)};
}

void DIYLineRecord::ClearTargetChilds() const {
  while (Object* child = target->Child(target->ChildCount() - 1)) child->DestroyNow();
  // The diamonds were children of the target, so the controller must not keep its list of them.
  stageController->diamonds.clear();
}

int DIYLineRecord::GetIndex(std::string_view name) const {
  const Object* child = target->Find(name);
  return child ? child->SiblingIndex() : -1;
}

Object& DIYLineRecord::Place(const Template& source, Vec2 position) const {
  Object& object = source.Instantiate(target.Get());
  object.SetPosition(position);
  return object;
}

Object& DIYLineRecord::PlaceEmpty(std::string name, Vec2 position) const {
  return Place({std::move(name), [](Object&) {}}, position);
}

void DIYLineRecord::CreateDiamond(std::span<const Vec2> positions) const {
  stageController->diamonds = PlaceAll<Diamond>(Template::Find("Diamond"), positions, *target);
}

void DIYLineRecord::AddRevivePoint(float time, Vec2 position) const {
  StageController& section = *stageController;
  // The four lists run in parallel, and here the trigger shares its time and place with the revive
  // itself.
  section.reviveTimePoints.push_back(time);
  section.revivePosition.push_back(position);
  section.reviveTriggerTimePoint.push_back(time);
  section.reviveTriggerPoint.push_back(position);
}

// Empties just the lists common to all sections. The line and jump builders clear their own revive
// lists next to this call, and the two must stay together or the indices drift apart.
void DIYLineRecord::ClearRevivePoints() const {
  StageController& section = *stageController;
  section.reviveTimePoints = section.reviveTriggerTimePoint = {};
  section.revivePosition = section.reviveTriggerPoint = {};
}

}  // namespace game
