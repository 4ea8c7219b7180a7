#pragma once

#include "game/prelude.h"
#include "game/stage/jump/jump_arc.h"
#include "game/stage/jump/jump_surface.h"
#include "game/stage/stage_controller.h"

namespace game {

/// A stretch of the climb in which a take-off scores.
struct JumpBeatPoint {
  /// The lowest and the highest take-off.
  float l = 0;
  float r = 0;
  /// It has scored.
  bool flag = false;
  /// Its marker.
  Handle<Object> go;

  bool Contains(float y) const { return l <= y && y <= r; }
};

/// A jump section: the figure climbs a surface, held to it by a sideways gravity, and each tap
/// throws it into one fixed arc. The camera is turned, so that the player sees a run uphill.
class JumpStageController final : public StageController, public JumpArc {
 public:
  int beatCount() const override { return 0; }
  void OnActive(float clipTimeCount) override;
  void HandleInput() override { Jump(); }
  void HandleInputEnd() override { jumpBuffer = 0; }
  bool OnUpdate(float deltaTime, float clipTime, bool autoPlay) override;
  void OnRevive(int index) override;
  /// The point of the surface beside the figure.
  Vec2 recordPosition() const override { return position + gravityDir * size.x / 2.f; }
  void OnStageFinish() override;
  void Initialize(int controllerIndex) override;
  void UpdateCamera() override;

  /// One step of the figure. True when it died.
  bool Move2(float deltaTime);
  bool NewMove(float deltaTime) { return Move2(deltaTime); }
  void Jump() { jumpBuffer = 1; }
  bool CheckJumpBuffer() const { return jumpBuffer != 0; }
  void OnStageEnd() { SetEnabled(false); }

  /// The state at each revive point.
  std::vector<bool> reviveIsGround;
  std::vector<Vec2> reviveJumpPoints;
  /// A tap starts a new jump in the air too.
  bool jumpAnywhere = false;
  bool jumping = false;
  bool isGround = true;
  /// From the figure into its surface.
  Vec2 gravityDir{1, 0};
  Vec2 size{0.32f, 0.32f};
  LayerMask raycastLayerMask = LayerMask::Of({kJumpWallLayer, kJumpDeathLayer});
  /// The figure turns half a revolution in each jump. In degrees.
  float targetAngle = 0;
  float turnSpeed = 450;
  float nowAngle = 0;
  Vec2 startPosition;
  bool startIsGround = true;
  Vec2 startJumpPoint;
  /// Any touch of this layer kills.
  Layer deathLayer{kJumpDeathLayer};
  /// The surface that was met last.
  Handle<JumpSurface> finalHitTagret;
  /// In climbing order.
  std::vector<JumpBeatPoint> points;
  Vec3 cameraOffest{0, 1, -10};
  Handle<Object> cameraTransf;
  /// Between these two the camera does not follow sideways.
  float cameraXFollowEnableLValue = -1.3f;
  float cameraXFollowEnableRValue = 2;
  /// 1 while a tap is held.
  int jumpBuffer = 0;
  /// Where the current arc began.
  Vec2 jumpPoint;

 private:
  bool TakeOff(float rise);
  bool Run(float rise);
  bool Fly(float rise);
  bool DropOff(JumpSurface& surface, float y, float rise);
  /// Null for whatever the figure cannot stand on.
  JumpSurface* Footing(const CastHit& hit) const;
  /// The figure's x when it stands there.
  float StandingX(const JumpSurface& surface) const;
  /// Moves the figure, a little narrowed so that its own surface is not in the way. True when it
  /// died.
  bool MoveAlongSurface(Vec2 move);
  void Advance(Vec2 move);
  bool DieAt(Vec2 place);
  void Turn(float angle);
  void HideMarkerInReach();
  void ScoreTakeOff();

  std::vector<Handle<JumpSurface>> leftBehind_;
  /// What the height has gained that is too small for a float to hold.
  double remainder_ = 0;
};

}  // namespace game
