/*
 * Plays a pop by posing scale and colour at a fraction of `time`, then recycles the object or
 * loops.
 */
#include "game/core/anim/scale_and_color_anim.h"

namespace game {

void ScaleAndColorAnim::PlayAnim(Vec3 position, float degrees) {
  timeCount = 0;
  // Posing at once keeps a reused object from showing the end of its previous pop until the next
  // Update.
  Pose(0);
  Owner().SetPosition(position);
  Owner().SetAngle(degrees);
}

void ScaleAndColorAnim::Update() {
  timeCount += Time::Delta();
  if (timeCount > time) {
    // Keeps the overshoot so that loops do not drift: 1.02 with a time of 1 restarts at 0.02.
    timeCount -= time;
    if (autoRecyle) return Recycle();
  }
  if (time > 0) Pose(timeCount / time);
}

void ScaleAndColorAnim::Pose(float fraction) {
  (target ? *target : Owner()).SetLocalScale(scaleCurve.Evaluate(fraction) * scale);
  if (textMesh) {
    textMesh->color = color.Evaluate(fraction);
  } else if (sr) {
    sr->color = color.Evaluate(fraction);
  }
}

}  // namespace game
