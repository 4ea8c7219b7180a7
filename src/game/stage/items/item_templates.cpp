/*
 * Builds the objects that lie on a stage's path: diamonds, crowns, cups, checkpoint markers and
 * the transition door. Each builder fills an empty root with components, sprites and draw orders,
 * and is registered under a template name by a constant at the end. The pick-up rules live in the
 * attached components; here only their starting state is set.
 */
#include "game/localization/localization_text_mesh.h"
#include "game/stage/draw_order.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/items/revive_point_tips.h"
#include "game/stage/load/section_plan.h"

namespace game {
namespace {

// Shared by the door's drawing and its collider, so that what is seen and what is hit stay the
// same width.
constexpr float kDoorHalfWidth = 1.2f;

SpriteRenderer& AddItemSprite(Object& object, std::string_view sprite) {
  auto& renderer = object.Add<SpriteRenderer>(sprite);
  renderer.sortingOrder = draw_order::kItem;
  return renderer;
}

// The sprite sits on a child because Diamond::Raise moves child 0. The root stays on the path, and
// the pick-up test measures from there.
void BuildDiamond(Object& root) {
  root.Add<Diamond>();
  AddItemSprite(root.AddChild("Sprite"), "spr_StageDiamond");
}

// The renderer is handed to `sr` so that Change can swap the bright and the disabled sprite.
void BuildCrown(Object& root) { root.Add<Crown>().sr = AddItemSprite(root, "spr_stageCrown"); }

// Starts hidden, and has to be activated before it can be seen.
void BuildCup(Object& root) {
  root.Add<Cup>();
  AddItemSprite(root, "spr_stageCup");
  root.SetActive(false);
}

// Shared by the line and snake markers, which differ only in where the label sits. The dot is
// drawn one step above the text.
void BuildReviveMarker(Object& root, Vec2 labelOffset) {
  auto& marker = root.Add<RevivePointTips>();
  marker.normalSprite = Sprite::Load("spr_stage_checkpoint");
  marker.activeSprite = Sprite::Load("spr_stage_checkpoint_reached");
  marker.dot = root.AddChild("Dot").Add<SpriteRenderer>("spr_stage_checkpoint");
  marker.dot->sortingOrder = draw_order::kDot + 1;

  Object& label = root.AddChild("Text");
  label.SetLocalPosition(labelOffset);
  auto& text = label.Add<TextMesh>();
  text.SetStyle({.size = kit::kSmall});
  text.color = kit::kMint;
  text.sortingOrder = draw_order::kDot;
  label.Add<LocalizationTextMesh>().key = "Checkpoint";
  marker.checkPointText = label;
}

/// A bright bar between two posts, with light spilling towards the figure.
void DrawDoor(Painter& painter, Color color) {
  const Rect bar = Rect::Around({0, 0}, {2 * kDoorHalfWidth, 0.05f});
  painter.FillRect({{-kDoorHalfWidth, -0.9f}, {kDoorHalfWidth, 0}},
                   Paint::Vertical(color.Faded(0.3f), color.Faded(0)));
  painter.Glow(bar.Grown(0.1f), 1, 0.16f, color.Faded(0.7f));
  painter.FillRounded(bar, 1, kWhite);
  for (const float x : {-kDoorHalfWidth, kDoorHalfWidth}) {
    painter.Light({x, 0}, 0.36f, color);
    painter.FillCircle({x, 0}, 0.08f, kWhite);
  }
}

void BuildDoor(Object& root) {
  root.SetLayer("SnakeStage");
  root.SetTag(std::string(kDoorTag));
  // A flat edge from -1.2 to 1.2 at height 0, along the middle of the drawn bar.
  root.Add<EdgeCollider>(std::vector<Vec2>{{-kDoorHalfWidth, 0}, {kDoorHalfWidth, 0}});
  // The area has to hold all that DrawDoor paints. It spans 1.6 to each side and 1 up and down,
  // enough for the post lights, which reach 1.2 + 0.36 = 1.56, and for the spill down to -0.9.
  auto& shape = root.Add<ShapeRenderer>(Rect::Around({0, 0}, {3.2f, 2}), DrawDoor);
  shape.color = kit::kIce;
  shape.sortingOrder = draw_order::kItem;
}

// These constants are not read again here; constructing them registers the builders. The strings
// are the template names, so changing one breaks any lookup by the old name.
const RegisteredTemplate kDiamond("Diamond", BuildDiamond);
const RegisteredTemplate kCrown("Crown", BuildCrown);
const RegisteredTemplate kCup("pfb_Cup", BuildCup);
const RegisteredTemplate kDoor("pfb_TransitionDoor", BuildDoor);
// The label goes to the right of a line marker, but below a snake marker.
const RegisteredTemplate kLineMarker("pfb_ReviveLinePoint",
                                     [](Object& root) { BuildReviveMarker(root, {0.4f, 0}); });
const RegisteredTemplate kSnakeMarker("pfb_ReviveSnakePoint",
                                      [](Object& root) { BuildReviveMarker(root, {0, -0.45f}); });

}  // namespace

}  // namespace game
