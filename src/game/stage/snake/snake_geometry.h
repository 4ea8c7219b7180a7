#pragma once

#include "game/prelude.h"
#include "game/stage/load/line_record.h"
#include "game/stage/load/section_plan.h"

namespace game {

inline constexpr float kRoadHalfWidth = 113.5f / 96;
/// A road at 45 degrees; at this speed a combo holds for taps within 55 ms.
inline constexpr int kSnakeStartAngle = -45;
inline constexpr float kSnakeSpeed = 4;

/// The path that on-time taps take through a snake section, and the meshes along it.
struct SnakeGeometry {
  Vec2 startPosition;
  /// Every corner, then the section's end.
  std::vector<Vec2> snakePosition4Mesh;
  /// The tap times. A final section has one more, at its end.
  std::vector<float> ipt;
  std::vector<float> reviveTimePoints;
  std::vector<Vec2> revivePosition;
  std::vector<Vec2> reviveTriggerPoint;
  std::vector<float> reviveTriggerTimePoint;
  std::vector<int> reviveAngle;
  std::vector<Vec2> crownPosition;
  std::vector<Vec2> diamondPosition;
  Mesh path;
  /// The road's right and left border.
  std::vector<Vec2> edges1;
  std::vector<Vec2> edges2;
  Mesh line;
  Vec2 endPosition;
};

/// Straight up, turned by `angle` degrees counter-clockwise.
inline Vec2 GetVectorByAngle(float angle) { return Rotated({0, 1}, angle); }

/// Nothing for a section without a corner. Safe on any thread.
std::optional<SnakeGeometry> ComputeSnakeGeometry(const SectionPlan& plan, TimePoints list,
                                                  int angle, float moveSpeed);

}  // namespace game
