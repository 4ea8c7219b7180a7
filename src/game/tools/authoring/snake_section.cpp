// DIYLineRecord: snake sections.

#include "game/stage/draw_order.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/load/section_plan.h"
#include "game/stage/snake/snake_beat_point.h"
#include "game/tools/authoring/diy_line_record.h"
#include "game/tools/authoring/diy_snake_stage_controller.h"

namespace game {

/// What the figure passed on its way through the window. Times are without the offset.
struct DIYLineRecord::SnakeWalk {
  // DriveSnake calls this once per point, after the figure has moved there and made its turn. The
  // start is handled before the end, so a point with both tags can close the rotation it opens.
  void Note(const TimePointConfig& point, float writtenTime, Vec2 position) {
    if (point.diamond) diamonds.push_back(position);
    if (point.StartRotate) {
      rotations.push_back(position);
      rotationStarts.push_back(writtenTime);
    }
    // An end belongs to the earliest start that has none yet.
    if (point.EndRotate && rotationEnds.size() < rotations.size()) {
      // An end that finds no open start is dropped, so this list never outgrows rotationStarts.
      rotationEnds.push_back(writtenTime);
    }
    // The last restart in the window wins.
    if (point.Restart) {
      restart = position;
      restartTime = writtenTime;
    }
  }

  std::vector<Vec2> diamonds;
  std::vector<Vec2> rotations;
  std::vector<float> rotationStarts;
  // Pairs with rotationStarts by index. It can be shorter, and then it is the latest rotations
  // that lack an end.
  std::vector<float> rotationEnds;
  Vec2 restart;
  float restartTime = 0;
};

// Clears the old section, drives the controller itself through the window to learn where
// everything lies, places the objects, and then puts the controller back at the start. A failed
// check returns after the old path has already been cleared.
Result<> DIYLineRecord::LoadSnakeStage() {
  snakePosition4Mesh.clear();
  for (const auto& component : target->Components()) {
    if (!dynamic_cast<Collider*>(component.get())) continue;
    component->SetEnabled(false);
    component->Destroy();
  }
  ClearTargetChilds();
  ssc->pathPoints.clear();
  stageController->startTimePoint = startTime;
  if (const Result<> read = LoadTimePointConfig(); !read) return read;
  // A point right at the start belongs to the section before.
  const std::vector<float> taps = TapsBefore(endTime);
  if (taps.empty() || taps.back() == startTime) return EmptyWindow();
  if (const Result<> room = CheckRoomForDoor(taps.back()); !room) return room;
  // A window that outlasts the last point gets a closing tap at its end. DriveSnake turns there
  // and records the time, but adds no corner for it.
  if (endTime > timePointConfigList.back().time) {
    timePointConfigList.push_back({.time = endTime, .input = true});
  }

  // DriveSnake moves and turns the controller, so its place and angle are kept for the reset
  // below.
  const Vec2 start = ssc->position;
  const int startAngle = ssc->angle;
  const SnakeWalk walk = DriveSnake();
  // This needs the position where the drive ended, so it comes before the reset.
  PlaceEmpty("EndPoint", ssc->position);
  if (!ssc->finalController) PlaceSnakeDoor();
  PlaceSnakeCorners();
  ssc->position = start;
  ssc->Owner().SetPosition(start);
  ssc->UpdateMoveAngle(startAngle);
  // The start goes in only after the corners are placed. With turns A and B and end E, the list is
  // A, B, E while corners 0 and 1 are built, and S, A, B, E from here on.
  snakePosition4Mesh.insert(snakePosition4Mesh.begin(), start);

  for (const Vec2& revive : ssc->revivePosition) Place(Template::Find("pfb_ReviveLine"), revive);
  CreateDiamond(walk.diamonds);
  CreateRestart(walk.restart, walk.restartTime);
  CreateStartRotate(walk.rotations, walk.rotationStarts, walk.rotationEnds);
  if (startController) Place(Template::Find("pfb_SnakeStart"), start);
  // A section with a door is shorter by the same time that PlaceSnakeDoor pulls the door back.
  ssc->clipLen = endTime - startTime - (ssc->finalController ? 0 : tranisitionOffsetTime);
  return {};
}

// Moves by the time between neighbouring points. With a window from 10 to 14 and points at 10,
// 11.5 and 13, the first is skipped and the moves last 1.5, 1.5 and 1.
DIYLineRecord::SnakeWalk DIYLineRecord::DriveSnake() {
  ClearRevivePoints();
  ssc->reviveAngle.clear();
  ssc->inputTimePoints.clear();
  ssc->OnActive(0);

  SnakeWalk walk{.restartTime = Restarttimes};
  float now = startTime;
  for (const TimePointConfig& point : timePointConfigList) {
    if (point.time <= startTime || point.time > endTime) continue;
    ssc->Move(point.time - now);
    now = point.time;
    if (point.input) {
      // A tap right at the end is no corner, as the end is added after the loop. A second copy
      // would leave PlaceSnakeDoor a last leg without a direction.
      if (now < endTime) snakePosition4Mesh.push_back(ssc->position);
      ssc->Turn();
      ssc->inputTimePoints.push_back(now);
    }
    if (point.revive) {
      AddRevivePoint(now, ssc->position);
      // Taken after the turn, so a revived figure's angle is the one it leaves this point with.
      ssc->reviveAngle.push_back(ssc->angle);
    }
    walk.Note(point, now - offsetTime, ssc->position);
  }
  ssc->Move(endTime - now);
  snakePosition4Mesh.push_back(ssc->position);
  return walk;
}

void DIYLineRecord::PlaceSnakeDoor() {
  // A reference, so pulling the door back also shortens the last leg of the mesh. The start is not
  // in the list yet, so there must be at least one corner before the end.
  Vec2& end = snakePosition4Mesh.back();
  const Vec2 corner = snakePosition4Mesh[snakePosition4Mesh.size() - 2];
  const Vec2 heading = Normalized(end - corner);
  end -= heading * tranisitionOffsetTime * ssc->moveSpeed;
  Place(Template::Find("pfb_TransitionDoor"), end).SetUp(heading);
}

void DIYLineRecord::PlaceSnakeCorners() const {
  // The last entry is the end of the path and gets no corner.
  for (int i = 0; i + 1 < std::ssize(snakePosition4Mesh); ++i) {
    Object::Build(std::to_string(i), target.Get(), [&](Object& corner) {
      corner.SetPosition(snakePosition4Mesh[i]);
      auto& renderer = corner.Add<SpriteRenderer>();
      renderer.SetSprite(snakeBeatPointHintSprite);
      renderer.sortingOrder = draw_order::kTarget;
      auto& point = corner.Add<SnakeBeatPoint>();
      point.r = snakeStageWallOffset * 0.5f * 1.4f;
      point.sprIndex = i % 2;
      ssc->pathPoints.push_back(point);
    });
  }
}

void DIYLineRecord::CreateRestart(Vec2 restartPos, float times) const {
  stageController->ReStartPos = Place(Template::Find("ReStart"), restartPos).Get<ReStart>();
  stageController->ReStartPos->StartTime = times;
}

void DIYLineRecord::CreateStartRotate(std::span<const Vec2> positions,
                                      std::span<const float> starttimes,
                                      std::span<const float> endtimes) const {
  stageController->rotatePoints.clear();
  for (size_t i = 0; i < positions.size(); ++i) {
    // Ends fill up from the front, so once one is missing, all later rotations are left out too.
    if (i >= endtimes.size()) {
      Log::Error("the rotation that starts at {} s has no E, and is left out", starttimes[i]);
      continue;
    }
    auto& point = *Place(Template::Find("StartRotate"), positions[i]).Get<RotatePoint>();
    point.Direcation = i % 2 == 0 ? -1 : 1;
    point.StartTime = starttimes[i];
    point.EndTime = endtimes[i];
    stageController->rotatePoints.push_back(point);
  }
}

}  // namespace game
