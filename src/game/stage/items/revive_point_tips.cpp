/*
 * Init places the tip and fits its label to one side; ShowDot and HideDot then swap the dot's
 * sprite and switch the label on or off.
 */
#include "game/stage/items/revive_point_tips.h"

namespace game {

void RevivePointTips::Init(bool withDot, int dir, Vec2 position, bool anchor) {
  existDot = withDot;
  dot->SetEnabled(withDot);
  const Vec2 offset = checkPointText->LocalPosition();
  // std::abs drops the old side, so a repeated Init cannot flip it: x -0.5 with `dir` 1 gives 0.5.
  checkPointText->SetLocalPosition(Vec2(std::abs(offset.x) * dir, withDot ? offset.y : 0));
  Owner().SetPosition(position);
  if (!anchor) return;
  auto& label = *checkPointText->Get<TextMesh>();
  TextStyle style = label.Style();
  style.align = dir == -1 ? TextAlign::Right : TextAlign::Left;
  label.SetStyle(style);
}

void RevivePointTips::ShowDot() {
  checkPointText->Get<TextMesh>()->SetEnabled(true);
  dot->SetSprite(normalSprite);
}

void RevivePointTips::HideDot() {
  checkPointText->Get<TextMesh>()->SetEnabled(false);
  dot->SetSprite(activeSprite);
}

}  // namespace game
