/*
 * Builds a snake section in two stages: a worker computes the geometry into a shared Data, then a
 * coroutine turns that data into a road, a guide line, a door, tap points and pick-ups, spread
 * over several frames. The two meet at computeFinish: until it reads true the coroutine leaves the
 * geometry alone. The code that asked for the section waits on finish instead, which is set on
 * success and on failure, and then finds the section in ssc or nothing there.
 */
#include "game/stage/snake/snake_stage_creater.h"

#include "game/stage/draw_order.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/items/revive_point_tips.h"
#include "game/stage/snake/snake_beat_point.h"
#include "game/stage/snake/snake_stage_controller.h"

namespace game {
namespace {

/// The door stands this long before the section's end.
constexpr float kDoorSeconds = 0.4f;
/// A revive point this close to its corner gets no dot of its own.
constexpr float kSameMoment = 0.1f;

// Copies instead of moving, because TaskGenerate still reads the start position and the revive
// lists from the data afterwards.
void HandOver(const SnakeGeometry& data, SnakeStageController& section) {
  section.position = data.startPosition;
  section.Owner().SetPosition(data.startPosition);
  section.inputTimePoints = data.ipt;
  section.reviveTimePoints = data.reviveTimePoints;
  section.reviveTriggerTimePoint = data.reviveTriggerTimePoint;
  section.reviveTriggerPoint = data.reviveTriggerPoint;
  section.reviveAngle = data.reviveAngle;
  section.revivePosition = data.revivePosition;
}

// Pulls the last turn back along the final leg by the distance run in kDoorSeconds: at speed 5
// that is 5 * 0.4 = 2 units. The door stands there with its up axis along the road. Needs at least
// two turns, or there is no leg to take the heading from.
void PlaceDoor(std::vector<Vec2>& turns, float moveSpeed, const Template& pfbDoor, Object& root) {
  const Vec2 heading = Normalized(turns.back() - turns[turns.size() - 2]);
  turns.back() -= heading * moveSpeed * kDoorSeconds;
  Object& door = pfbDoor.Instantiate(&root);
  door.SetPosition(turns.back());
  door.SetUp(heading);
}

// The last turn is where the section ends and gets no tap point, so four turns give three points,
// named "0" to "2". The list must not be empty, since size() - 1 is unsigned.
std::vector<Handle<SnakeBeatPoint>> CreateTapPoints(std::span<const Vec2> turns, Object& root) {
  std::vector<Handle<SnakeBeatPoint>> points;
  for (const Vec2& corner : turns.first(turns.size() - 1)) {
    Object::Build(std::to_string(points.size()), &root, [&](Object& object) {
      object.SetLocalPosition(corner);
      object.Add<SpriteRenderer>("spr_snake-stage_dot").sortingOrder = draw_order::kTarget;
      points.push_back(object.Add<SnakeBeatPoint>());
    });
  }
  return points;
}

// Marker i takes its times and its place from index i of three lists, so those must stay in step.
// The loop counts the markers that were placed, so it does nothing when there are none.
std::vector<Handle<RevivePointTips>> CreateReviveMarkers(const SnakeGeometry& data,
                                                         const Template& marker, Object& root) {
  const auto markers = PlaceAll<RevivePointTips>(marker, data.reviveTriggerPoint, root);
  for (size_t i = 0; i < markers.size(); ++i) {
    markers[i]->Owner().SetName(fmt::format("ReviveTrigger—{}", i));
    // A revive time of 12.5 with its trigger at 12.0 passes true, as 0.5 exceeds kSameMoment; a
    // revive time of 12.05 passes false.
    markers[i]->Init(data.reviveTimePoints[i] - data.reviveTriggerTimePoint[i] > kSameMoment, 0,
                     data.reviveTriggerPoint[i], false);
  }
  return markers;
}

}  // namespace

void SnakeStageCreater::GenerateAsyn(std::shared_ptr<Data> data, SectionPlan plan,
                                     TimePoints list) {
  auto& creater = Object::Create("SnakeStageCreater").Add<SnakeStageCreater>();
  creater.StartTask(creater.TaskGenerate(std::move(data), std::move(plan), std::move(list)));
}

// Runs on the worker and touches nothing but its arguments. A geometry still empty after Guarded
// counts as failure, and the flag is raised either way, so the coroutine does not wait forever.
void SnakeStageCreater::ComputeData(Data& data, int angle, float moveSpeed, const SectionPlan& plan,
                                    TimePoints list) {
  std::optional<SnakeGeometry> geometry;
  Guarded([&] { geometry = ComputeSnakeGeometry(plan, std::move(list), angle, moveSpeed); });
  data.failed = !geometry;
  // The cast assigns the geometry base alone and leaves the flags and ssc as they are.
  if (geometry) static_cast<SnakeGeometry&>(data) = std::move(*geometry);
  // The release store pairs with the acquire load in TaskGenerate: a reader that sees true also
  // sees the geometry and `failed`. Set any earlier, it would let the coroutine read vectors that
  // are still being written.
  data.computeFinish.store(true, std::memory_order_release);
}

// The parameters are taken by value because the coroutine runs on after GenerateAsyn has returned,
// when references to its locals would dangle.
Task SnakeStageCreater::TaskGenerate(std::shared_ptr<Data> data, SectionPlan plan,
                                     TimePoints list) {
  // The section comes before its geometry because its template holds the angle and speed from
  // which the road is computed.
  const auto section = Instantiate<SnakeStageController>("pfb_SSC");
  section->finalController = plan.finalController;
  section->startTimePoint = plan.startTime;
  // Angle and speed are copied out here, so the worker never reads the section object.
  worker_ = Job([data, plan, list = std::move(list), angle = section->angle,
                 speed = section->moveSpeed](std::stop_token) mutable {
    ComputeData(*data, angle, speed, plan, std::move(list));
  });
  do {
    co_await NextFrame();
  } while (!data->computeFinish.load(std::memory_order_acquire));
  // The section already exists at this point and has to be removed. Setting finish with ssc still
  // empty is how BuildSections learns of the failure.
  if (data->failed) {
    section->Owner().Destroy();
    data->finish = true;
    co_return;
  }

  HandOver(*data, *section);
  Object& root = Object::Create("SNAKE_STAGE");
  root.SetTag(kStageTag);
  root.SetLayer("SnakeStage");
  CreatePathMesh(*data, root);
  co_await NextFrame();
  CreateLineMesh(*data, root);
  co_await NextFrame();
  if (plan.startController) Instantiate("pfb_SnakeStart", &root).SetPosition(data->startPosition);
  if (!plan.finalController) {
    PlaceDoor(data->snakePosition4Mesh, section->moveSpeed, plan.pfbTransitionDoor, root);
  }
  co_await NextFrame();
  section->pathPoints = CreateTapPoints(data->snakePosition4Mesh, root);
  co_await NextFrame();
  section->revivePointTips = CreateReviveMarkers(*data, plan.pfbRevivePoint, root);
  section->crowns = PlaceAll<Crown>(plan.pfbCrown, data->crownPosition, root);
  co_await NextFrame();
  section->diamonds = PlaceAll<Diamond>(plan.pfbDiamond, data->diamondPosition, root);
  co_await NextFrame();
  // The clip ends at the door where there is one: a section from 10 to 25 lasts 14.6 seconds, or
  // the full 15 if it is the final one.
  section->clipLen = plan.endTime - plan.startTime - (plan.finalController ? 0 : kDoorSeconds);
  data->ssc = section;
  data->finish = true;
  Log::Info("Finish");
}

// Moves the mesh out of the data, so it can serve a given Data only once.
void SnakeStageCreater::CreatePathMesh(Data& data, Object& root) {
  auto& road = root.GetOrAdd<MeshRenderer>();
  road.sortingOrder = draw_order::kRoad;
  road.material = matPath();
  road.SetMesh(std::move(data.path));
  root.Add<EdgeCollider>(data.edges1);
  root.Add<EdgeCollider>(data.edges2);
}

// The line sits on a child object because the root's renderer already draws the road, with another
// material and sorting order.
void SnakeStageCreater::CreateLineMesh(Data& data, Object& root) {
  auto& line = root.AddChild("path_line").Add<MeshRenderer>();
  line.sortingOrder = draw_order::kLine;
  line.material = matLine();
  line.SetMesh(std::move(data.line));
}

// Loaded at the first call and shared from then on, also by the start piece, so a change to this
// material shows on every road.
std::shared_ptr<Material> SnakeStageCreater::matPath() {
  static const auto material = Assets::Load<Material>("mat_SnakeStage_Path");
  return material;
}

std::shared_ptr<Material> SnakeStageCreater::matLine() {
  static const auto material = Assets::Load<Material>("mat_SnakekStage_Line");
  return material;
}

}  // namespace game
