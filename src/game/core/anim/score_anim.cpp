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
  play = timeCount <= time;
  Owner().SetLocalScale(Vec3(play ? scaleCurve.Evaluate(timeCount / time) : 1));
}

}  // namespace game
