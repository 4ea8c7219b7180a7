#pragma once

#include "game/prelude.h"

namespace game {

/// The one parabola that every jump follows, measured from its top: `x` along the climb and `y`
/// away from the surface.
struct JumpArc {
  static constexpr float a = -1.4534883f;
  static constexpr float c = 0.688f;
  static constexpr float halfJumpDis = 0.688f;
  static constexpr float jumpHeight = 0.688f;
  /// How fast the figure climbs, on a surface and in the air alike.
  static constexpr float moveSpeed = 3.664f;

  static float GetParabolaY(float x) { return c + a * x * x; }
  /// Not a number above the top.
  static float GetParabolaX(float y) { return std::sqrt((y - c) / a); }
  static constexpr float GetHalfJumpTime() { return halfJumpDis / moveSpeed; }
  static constexpr float GetFullJumpTime() { return 2 * GetHalfJumpTime(); }

  /// The figure's x at the height `y`, on the arc that began at `jumpPoint`.
  static float ArcX(Vec2 jumpPoint, Vec2 gravityDir, float y) {
    return jumpPoint.x - gravityDir.x * GetParabolaY(y - jumpPoint.y - halfJumpDis);
  }

  struct State {
    bool isGround = true;
    /// Where the current arc began.
    Vec2 jumpPoint;
    Vec2 position;
  };

  /// Predicts the state at `endtime` from `state` at `startTime`, beside one straight surface at
  /// x = `ground`, with a take-off at every tap and nothing in the way.
  static State GetStateByTime(std::span<const float> inputTime, float ground, Vec2 gravityDir,
                              State state, float speed, float startTime, float endtime);
};

}  // namespace game
