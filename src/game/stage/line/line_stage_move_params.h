#pragma once

#include "game/prelude.h"

namespace game {

/// How the figure of a break-line section moves, for the generator and the controller alike.
struct LineStageMoveParams {
  /// How far out a turn has swung, over its time from 0 to 1.
  Curve turnXPath{{0, 0}, {1, 1, ease::OutQuad}};
  /// From the centre line to either side.
  float pathLenX = 1.38f;
  float sprintAngle = 15;
  /// The seconds that a turn takes.
  float pathRunTime = 0.5f;
  float upSpeed = 5;
  float sprintSpeed = 10;
  LayerMask layerMask;

  /// The sprint's direction, scaled to a height of 1.
  Vec2 SprintDirection() const {
    const Vec2 unit = Rotated({1, 0}, sprintAngle);
    return {unit.x / unit.y, 1};
  }

  /// The packaged parameters.
  static const LineStageMoveParams& Shared();
};

/// Sprinting across the centre line, swinging out to a side, or climbing on it.
enum class LineMoveType { Sprint = 0, Turn = 1, Up = 2 };

}  // namespace game
