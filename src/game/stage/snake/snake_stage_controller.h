#pragma once

#include "game/prelude.h"
#include "game/stage/stage_controller.h"

namespace game {

class SnakeBeatPoint;
struct SnakeHit;

/// A snake section: the figure runs along a zig-zag road, and each tap mirrors its heading.
class SnakeStageController : public StageController {
 public:
  static constexpr std::array<int, 4> randomNormalScore{4, 4, 6, 2};
  static inline std::shared_ptr<Material> lineMaterial;

  int beatCount() const override { return static_cast<int>(pathPoints.size()); }
  void OnActive(float clipTimeCount) override;
  void HandleInput() override;
  bool OnUpdate(float deltaTime, float clipTime, bool autoPlay) override;
  void OnTransition(float deltaTime, float clipTime) override;
  void Change2Endless(bool b) override;
  void OnRevive(int index) override;
  Vec2 recordPosition() const override { return position; }
  void Initialize(int controllerIndex) override;
  void UpdateCamera() override;

  /// True when the figure ran into a border.
  bool Move(float deltaTime);
  void MoveUP(float deltaTime);
  /// Moves the figure and the camera.
  bool UpdateStage(float deltaTime);
  void UpdateMoveAngle(int newAngle);
  void Turn() { UpdateMoveAngle(-angle); }
  /// Rubs out the guide line up to that share of its length.
  void UpdateLineMaterial(float prossage);
  void CheckFinalScore();

  /// What the PK rival scores for a corner, and at the section's end.
  int ComputeScore(int combo, bool perfect) const;
  int GetFinalScore(int taps) const;

  std::vector<int> reviveAngle;
  Vec2 moveDir{0, 1};
  /// The heading, in degrees counter-clockwise from straight up.
  int angle = 0;
  float moveSpeed = 0;
  LayerMask raycastLayerMask;
  Handle<Object> camTransf;
  Vec3 cameraOffset{0, 0, -10};
  std::vector<Handle<SnakeBeatPoint>> pathPoints;
  /// Taps since the activation or the last revive.
  int inputCount = 0;
  bool lookAtMoveDir = false;
  Vec2 startPosition;
  int startAngle = 0;
  float clipLen = 1;
  /// The bonus is still to be paid.
  bool checkFinalScore = true;

 protected:
  /// A step without the pick-up tests. True when the figure died.
  bool Run(float deltaTime, float clipTime, bool autoPlay);
  /// The corner that a tap takes now, or null.
  virtual SnakeBeatPoint* PointInReach() const;
  virtual void Grade(SnakeBeatPoint& point);
  void Award(SnakeBeatPoint& point, const SnakeHit& hit);

 private:
  void Advance(Vec2 step);
  void ClearLineUpTo(float clipTime);
  bool AboveLastCorner(float margin) const;

  /// What the position has gained that is too small for a float to hold.
  glm::dvec2 remainder_;
};

}  // namespace game
