/*
 * Registers by name the templates from which the authoring tools are built: the tool itself, the
 * controller of its snake sections, the revive marker and two bare holders of times. The constants
 * at the end pair each name with its builder, and other code gets an object by finding that name
 * and instantiating it. A name is therefore a contract: LoadLineStage, for one, looks up
 * "pfb_ReviveLine".
 */
#include "game/stage/draw_order.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/load/section_plan.h"
#include "game/stage/snake/snake_geometry.h"
#include "game/tools/authoring/diy_line_record.h"
#include "game/tools/authoring/diy_snake_stage_controller.h"

namespace game {
namespace {

void BuildTool(Object& root) {
  root.SetTag(kStageTag);
  auto& tool = root.Add<DIYLineRecord>();
  // Sections are built under a child of their own, so ClearTargetChilds can empty it without
  // touching the tool.
  tool.target = root.AddChild("Section");
  tool.snakeBeatPointHintSprite = Sprite::Load("spr_snake-stage_dot");
  tool.pfb_jumpPoint = Template::Find("pfb_jumpPoint");
  tool.pfb_jumpStageWall = Template::Find("pfb_jumpStageWall");
  tool.pfb_jumpStageEnemy = Template::Find("pfb_jumpStageEnemy");
  tool.pfb_jumpDoubleEnemy = Template::Find("pfb_jumpDoubleEnemy");
}

void BuildSnakeController(Object& root) {
  root.SetTag(kStageTag);
  auto& section = root.Add<DIYSnakeStageController>();
  section.angle = kSnakeStartAngle;
  section.moveSpeed = kSnakeSpeed;
}

void DrawReviveLine(Painter& painter, Color) {
  // The stroke spans 2.2, the width of the renderer's rectangle, and fades out towards both ends.
  const StrokePoint line[] = {{{-1.1f, 0}, 0.03f, kit::kMint.Faded(0)},
                              {{0, 0}, 0.03f, kit::kMint},
                              {{1.1f, 0}, 0.03f, kit::kMint.Faded(0)}};
  painter.Stroke(line);
  painter.Light({}, 0.4f, kit::kMint.Faded(0.7f));
  painter.FillCircle({}, 0.07f, kit::kMint);
}

const RegisteredTemplate kTool("pfb_DIYLineRecord", BuildTool);
const RegisteredTemplate kSnake("pfb_DIYSSC", BuildSnakeController);
const RegisteredTemplate kReviveLine("pfb_ReviveLine", [](Object& root) {
  root.Add<ShapeRenderer>(Rect::Around({}, {2.2f, 0.8f}), DrawReviveLine).sortingOrder =
      draw_order::kLine;
});
// These two only hold times, and are not seen.
const RegisteredTemplate kRestart("ReStart", [](Object& root) { root.Add<ReStart>(); });
const RegisteredTemplate kRotate("StartRotate", [](Object& root) { root.Add<RotatePoint>(); });

}  // namespace

}  // namespace game
