#pragma once

#include "game/prelude.h"

namespace game {

/// A curve's own time: it runs at `speed` from `offset`.
class CurveAnim : public Component {
 public:
  float speed = 1;
  float offset = 0;
  bool replayOnEnable = false;

 protected:
  float Advance() { return (timeCount += Time::Delta()) * speed + offset; }

 private:
  void OnEnable() override {
    if (replayOnEnable) timeCount = 0;
  }

  float timeCount = 0;
};

/// Moves its object up and down along a curve, in local space only.
class PositionCurveAnim final : public CurveAnim {
 public:
  Curve yPath;
  /// While set, nothing moves.
  bool worldSpace = true;

 private:
  void Update() override;
};

/// Scales its object along curves; an axis whose curve is empty keeps its scale.
class ScaleCurveAnim final : public CurveAnim {
 public:
  Curve xScalePath, yScalePath, zScalePath;

 private:
  void Update() override;
};

/// Turns its object to the angle that a curve gives for the game's time.
class RotationCurveAnim final : public Component {
 public:
  Curve zPath;
  float speed = 1;

 private:
  void Update() override;
};

}  // namespace game
