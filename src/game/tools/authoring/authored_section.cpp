/*
 * Turns a section order, a text of time points plus settings, into a built section with its mesh.
 * BuildSection creates the tool and a controller of the right kind, copies the order into the
 * tool, and lets Build load the time points and run the builder for a line, snake or jump section.
 * The builders work on the shared tool, and each must leave a MeshRenderer on `tool.target`,
 * because the resulting mesh is read from there. A failed step ends the build and passes its
 * reason up.
 */
#include "game/tools/authoring/authored_section.h"

#include "game/stage/draw_order.h"
#include "game/stage/jump/jump_stage_controller.h"
#include "game/stage/line/line_stage_generate.h"
#include "game/stage/snake/path_geometry.h"
#include "game/stage/snake/snake_stage_creater.h"
#include "game/tools/authoring/diy_line_record.h"
#include "game/tools/authoring/diy_obj_mesh_colors.h"
#include "game/tools/authoring/diy_snake_path_mesh_window.h"
#include "game/tools/authoring/diy_snake_stage_controller.h"

namespace game {
namespace {

using Meshes = DIYSnakePathMeshWindow;

constexpr float kRunOutSeconds = 1.5f;

void Show(Object& object, Mesh mesh, std::shared_ptr<Material> material, int order) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.sortingOrder = order;
  renderer.material = std::move(material);
  renderer.SetMesh(std::move(mesh));
}

Result<> BuildLine(DIYLineRecord& tool) {
  if (const Result<> built = tool.LoadLineStage(); !built) return built;
  LineStageGenerate::GenerateMesh(tool.linePosition4Mesh, *tool.target);
  return {};
}

void AddGuideLine(DIYLineRecord& tool, int fadeIndex) {
  const auto ends = GuideLineEnds(tool.snakePosition4Mesh, tool.ssc->finalController);
  Mesh line = Meshes::GenerateLine(ends, kGuideHalfWidth, false);
  // The colours are computed for quads that list their corners lengthwise.
  for (size_t i = 0; i < line.vertices.size(); i += 4) {
    // Corners a, b, c, d become a, c, b, d. This has to precede Show, which takes the mesh over.
    std::swap(line.vertices[i + 1], line.vertices[i + 2]);
  }
  Object& object = tool.target->AddChild("path_line");
  Show(object, std::move(line), SnakeStageCreater::matLine(), draw_order::kLine);
  auto& colors = object.Add<DIYObjMeshColors>();
  colors.lr = tool;
  colors.Computer4StageLine(fadeIndex);
}

Result<> BuildSnake(DIYLineRecord& tool) {
  // Throws std::bad_cast if the controller is of another type. AddGuideLine reads `ssc` later.
  tool.ssc = dynamic_cast<DIYSnakeStageController&>(*tool.stageController);
  if (const Result<> built = tool.LoadSnakeStage(); !built) return built;

  const std::vector<Vec2>& path = tool.snakePosition4Mesh;
  const std::vector<float> distances = Distances(path);
  // A negative index, such as -1, becomes 0.
  const int fadeIndex = std::max(0, FadeIndex(distances));
  const bool last = tool.ssc->finalController;
  // A road shorter than the usual fade fades over its whole length.
  const float fadeLen = std::min(kRoadFadeLength, distances.back());
  Object& road = *tool.target;
  Show(road, Meshes::Generate(tool, path, kRoadHalfWidth, fadeIndex, fadeLen, last),
       SnakeStageCreater::matPath(), draw_order::kRoad);
  // Same path, half width and end flag as the mesh, so the colliders follow the drawn edges.
  const Borders borders = TraceBorders(path, kRoadHalfWidth, last);
  road.SetLayer("SnakeStage");
  road.Add<EdgeCollider>(borders.right);
  road.Add<EdgeCollider>(borders.left);
  AddGuideLine(tool, fadeIndex);
  return {};
}

/// The ends of short dashes along each jump, as far as the ground or the next take-off.
std::vector<Vec2> JumpDashes(const DIYLineRecord& tool, const JumpStageController& jumper) {
  constexpr float kSpacing = 0.125f, kLength = 0.05f;
  // Half the jumper's size along gravity, subtracted below to shift the dashes off the arc,
  // against gravity.
  const Vec2 lift = jumper.gravityDir * jumper.size.x / 2.f;
  const std::vector<Vec2>& points = tool.data.points;
  std::vector<Vec2> ends;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto onArc = [&](float y) {
      return Vec2(JumpArc::ArcX(points[i], jumper.gravityDir, y), y);
    };
    const float next = i + 1 < points.size() ? points[i + 1].y : INFINITY;
    // A dash must end before the next take-off: between 2 and 2.5, dashes start at 2.125, 2.25 and
    // 2.375. The last jump has no next one, so infinity leaves the ground as its only limit.
    for (float y = points[i].y + kSpacing; y + kLength < next && onArc(y).x < tool.groundX;
         y += kSpacing) {
      ends.insert(ends.end(),
                  {onArc(y) - lift, MoveTowards(onArc(y), onArc(y + kSpacing), kLength) - lift});
    }
  }
  return ends;
}

Result<> BuildJump(DIYLineRecord& tool) {
  if (const Result<> taps = tool.GetJumpStagePoint(); !taps) return taps;
  auto& jumper = dynamic_cast<JumpStageController&>(*tool.stageController);
  // A copy, not a reference, since CreatePoint4JumpStage changes the list before it is put back.
  const std::vector<float> taps = jumper.inputTimePoints;
  tool.RecordJumpPath();
  if (const Result<> built = tool.CreatePoint4JumpStage(); !built) return built;
  // That put in the time of every line of the text.
  jumper.inputTimePoints = taps;

  Instantiate("pfb_jumpGround", tool.target.Get());
  Show(*tool.target, Meshes::GenerateLine(JumpDashes(tool, jumper), kGuideHalfWidth, false),
       std::make_shared<Material>(Material{.color = kWhite.WithAlpha(0.6f)}), draw_order::kLine);
  return {};
}

struct Kind {
  std::string_view controller;
  Result<> (*build)(DIYLineRecord&);
};

/// By `SectionType`.
constexpr Kind kKinds[] = {
    {"pfb_BLSC", BuildLine}, {"pfb_DIYSSC", BuildSnake}, {"pfb_JSC", BuildJump}};

Result<> Build(DIYLineRecord& tool, const Kind& kind, std::optional<float> end) {
  if (const Result<> read = tool.LoadTimePoints(); !read) return read;
  // The default end is taken from the last time point, and back() on an empty list is undefined.
  if (tool.timePoints.empty()) return Failure{"the text holds no time point"};
  // With no end in the order, a last point at 12 s gives 13.5 s.
  tool.endTime = end.value_or(tool.timePoints.back() + kRunOutSeconds);
  return kind.build(tool);
}

}  // namespace

Result<AuthoredSection> BuildSection(const SectionOrder& order) {
  // The type is used as an index unchecked, so a new section type needs its row in kKinds at the
  // same position.
  const Kind& kind = kKinds[static_cast<int>(order.type)];
  const auto tool = Instantiate<DIYLineRecord>("pfb_DIYLineRecord");
  tool->stageController = Instantiate<StageController>(kind.controller, &tool->Owner());
  tool->stageController->finalController = order.last;
  tool->startController = order.first;
  tool->timePointsAsset = order.text;
  tool->offsetTime = order.offset;
  tool->startTime = order.start;
  tool->mergeDis = order.mergeDis;

  if (const Result<> built = Build(*tool, kind, order.end); !built) {
    // The controller was created under the tool, so both go.
    tool->Owner().DestroyNow();
    return Failure{built.Reason()};
  }
  // On success the tool stays alive and is handed to the caller with the mesh.
  return AuthoredSection{tool, tool->target->Get<MeshRenderer>()->GetMesh()};
}

}  // namespace game
