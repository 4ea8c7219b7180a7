/*
 * Poses objects from curves each frame: position and scale follow CurveAnim's own accumulated
 * time, rotation the game's clock.
 */
#include "game/core/anim/curve_anims.h"

#include "game/core/queue/steps.h"

namespace game {

void PositionCurveAnim::Update() {
  // Time advances even while worldSpace is set, so clearing the flag later joins the curve midway,
  // not at its start.
  const float time = Advance();
  if (!worldSpace) Owner().SetLocalPosition(Vec2(Owner().LocalPosition().x, yPath.Evaluate(time)));
}

void ScaleCurveAnim::Update() {
  Owner().SetLocalScale(
      ScaleByCurves(Owner().LocalScale(), xScalePath, yScalePath, zScalePath, Advance()));
}

void RotationCurveAnim::Update() { Owner().SetAngle(zPath.Evaluate(Time::Now() * speed)); }

}  // namespace game
