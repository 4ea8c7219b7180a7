/*
 * Registers the templates and materials that the snake generator fetches by name, so each string
 * here must match the one used there letter for letter.
 */
#include "game/stage/draw_order.h"
#include "game/stage/snake/snake_stage_controller.h"
#include "game/stage/snake/snake_stage_creater.h"

namespace game {
namespace {

// TaskGenerate reads both values from the new section and computes the road with them, so changing
// one here reshapes the road as well as the movement.
void BuildController(Object& root) {
  root.SetTag(kStageTag);
  auto& section = root.Add<SnakeStageController>();
  section.angle = kSnakeStartAngle;
  section.moveSpeed = kSnakeSpeed;
}

/// Rounds off the road behind the start line.
void BuildStart(Object& root) {
  const auto draw = [road = SnakeStageCreater::matPath()](Painter& painter, Color) {
    // Turns the half disc with the first heading: a start angle of 45 gives 225, and one of 0
    // gives 180.
    constexpr float kBehind = 180 + kSnakeStartAngle;
    painter.Arc({}, kRoadHalfWidth, kRoadHalfWidth, kBehind, 180, road->color);
    painter.Arc({}, kRoadHalfWidth + road->outlineWidth / 2, road->outlineWidth, kBehind, 180,
                road->outlineColor);
    painter.Arc({}, 0.36f, 0.025f, 0, 360, road->outlineColor);
  };
  root.Add<ShapeRenderer>(Rect::Around({}, {3, 3}), draw).sortingOrder = draw_order::kRoad + 1;
}

const RegisteredTemplate kController("pfb_SSC", BuildController);
const RegisteredTemplate kStart("pfb_SnakeStart", BuildStart);
const RegisteredAsset<Material> kRoad("mat_SnakeStage_Path", [] {
  return Material{.color = Color::Hex(0x0a0418, 0.7f), .outlineWidth = 8 / kPixelsPerUnit};
});
const RegisteredAsset<Material> kLine("mat_SnakekStage_Line", [] {
  return Material{.shading = Material::Shading::Cutoff, .color = kWhite.WithAlpha(0.67f)};
});

}  // namespace

}  // namespace game
