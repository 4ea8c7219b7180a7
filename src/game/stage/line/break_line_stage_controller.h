#pragma once

#include "game/prelude.h"
#include "game/stage/line/line_stage_move_params.h"
#include "game/stage/stage_controller.h"

namespace game {

class BeatPoint;

/// A break-line section: the figure climbs beside a line, and each tap sends it across.
class BreakLineStageController final : public StageController {
 public:
  using MoveType = LineMoveType;
  enum class MoveResult { Miss = 0, Fatal = 1, Moving = 2, Door = 3 };

  static inline bool playSoundEffect = false;
  static constexpr std::array<int, 8> randomScore{8, 8, 8, 8, 6, 6, 4, 2};

  int beatCount() const override { return static_cast<int>(beatPointList.size()); }
  void OnActive(float clipTimeCount) override;
  void OnStageColorChange(const StageColorConfig::Data& data) override;
  void HandleInput() override { ++inputCount; }
  bool OnUpdate(float deltaTime, float clipTime, bool autoPlay) override;
  void OnTransition(float deltaTime, float clipTime) override;
  void OnRevive(int index) override;
  Vec2 recordPosition() const override;
  int UpdateRevivePoint() override;
  void Initialize(int controllerIndex) override;
  void UpdateCamera() override;

  /// True when the figure dies now.
  bool UpdateStage(float deltaTime, float nowClipTimeCount);
  /// With `IsNoUse`, these two only keep the revive's hold and report a miss.
  MoveResult MoveSprint(float deltaTime, bool IsNoUse = false);
  MoveResult MoveTurn(float deltaTime, bool IsNoUse = false);
  MoveResult MoveUp(float deltaTime);
  /// The stage time until which taps do nothing after a revive at that point.
  float ReviveHoldEnd(int index) const;

  /// Puts the figure beside that target, where the run-up of a revive begins.
  void StandBeside(int index);

  /// What the PK rival scores for a target.
  int ComputeScore(int combo, bool perfect) const;
  bool IsGroup(int index) const;

  /// The path's state at each revive point.
  std::vector<int> reviveDir;
  std::vector<MoveType> reviveMoveType;
  std::vector<float> revivePathTimeCount;
  /// The last target before each revive point, or -1. May be left empty.
  std::vector<int> reviveBeatIndex;
  /// The x of the centre line.
  float xOffset = 0;
  /// Crossing the line away from a target does not kill.
  bool invincible = false;
  /// The side that the figure is on or sprints towards: -1 left, 1 right.
  int l_r = -1;
  /// A tap may start a sprint.
  bool hitLine = true;
  Handle<Object> cameraTransf;
  /// Taps that have not become sprints yet.
  int inputCount = 0;
  /// The target that is to be hit next.
  int beatPointIndex = 0;
  Handle<Object> beatPointsParent;
  std::vector<Handle<BeatPoint>> beatPointList;
  Curve turnXPath;
  float pathLenX = 1.38f;
  float sprintAngle = 15;
  float pathRunTime = 0.5f;
  float upSpeed = 5;
  float sprintSpeed = 10;
  LayerMask layerMask;
  Vec2 sprintDirection{1, 1};
  MoveType moveType = MoveType::Up;
  float pathTimeCount = 0;
  Vec2 startPosition;
  int startlr = -1;
  float cameraStartTranisionX = 0;
  /// Where the figure is held after a revive.
  float VeyPositionX = 0;
  bool isMiss = false;
  float missStartTime = 0;
  float waitMissPlayMoveableTime = 0.5f;
  bool missPlayEnd = true;
  AudioClipRef soundEffectClip;

 private:
  /// Null once the last target is behind the figure.
  BeatPoint* Pending() const;
  bool PendingMissed(float y) const;
  MoveResult MissOrMoving(float y) const;
  bool Held() const;
  /// During a revive's hold, the figure stays on the side that it is seen on.
  void KeepHeldSide();
  void StartSprintIfTapped();
  MoveResult CrossLine(float timeLeft);
  MoveResult HitTarget(BeatPoint& target, float timeLeft);
  MoveResult ReachDoor(bool missed);
  void EnterMiss();
  void LeaveMiss();
  int FirstTargetAbove(float y) const;
  int FirstTargetAfterRevive(int index) const;
  void ColorTargetsInView();

  std::optional<StageColorConfig::Data> theme_;
};

}  // namespace game
