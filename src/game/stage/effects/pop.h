#pragma once

#include "game/prelude.h"

namespace game {

/// The timing of an effect that swells and fades once.
class Pop {
 public:
  Curve scaleCurve;
  Gradient color;
  /// What is scaled.
  Handle<Object> target;
  float time = 0.5f;
  float scale = 1;
  float timeCount = 0;
  bool playing = false;

 protected:
  void BeginPop() {
    playing = true;
    timeCount = 0;
  }
  /// False when the pop has just ended.
  bool AdvancePop() {
    timeCount += Time::Delta();
    if (timeCount <= time) return true;
    timeCount -= time;
    return playing = false;
  }
  /// Scales the target by the curve at `curveTime`, and gives the colour of the moment.
  Color PosePop(float curveTime) const {
    target->SetLocalScale(scaleCurve.Evaluate(curveTime) * scale);
    return color.Evaluate(timeCount / time);
  }
};

}  // namespace game
