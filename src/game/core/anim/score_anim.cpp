#include "game/core/anim/score_anim.h"

namespace game {

void ScoreAnim::Play() {
  timeCount = 0;
  play = true;
  Owner().SetLocalScale(Vec3(scaleCurve.Evaluate(0)));
}

void ScoreAnim::Update() {
  if (!play) return;
  timeCount += Time::Delta();
  // A pop of no length ends at once, without asking the curve about 0 / 0.
  play = timeCount <= time && time > 0;
  Owner().SetLocalScale(Vec3(play ? scaleCurve.Evaluate(timeCount / time) : 1));
}

}  // namespace game
