#pragma once

#include "game/prelude.h"

namespace game {

class StageController;
class StageManager;

/// The finale: companions fly in beside the figure, merge with it in a ring, and burst.
class EndAnim final : public Component {
 public:
  /// Something that flies up to the centre.
  struct Target {
    Handle<Object> transf;
    float playerMoveSpeed = 1;
    Vec3 startPos;
    /// -1 until it starts to converge.
    float timeCount4Turn = -1;
    bool finish = false;
  };

  void StartPlay();

  Curve turnCurve;
  Curve centerTurnCurve;
  Curve quanScaleCurve;
  Curve alphCurve;
  /// The height below the centre at which the targets start to converge.
  float turnY = -1;
  std::vector<Target> targets;
  float timeCount = 0;
  std::vector<Handle<ParticleSystem>> psList;
  Handle<Object> center;
  Handle<Animator> quanAnim;
  Handle<ShapeRenderer> quanSR;
  float startPlayCenter = 3.2f;
  /// When the centre's three curves begin.
  float startPlayTurnCenter = 0;
  /// The burst comes no earlier.
  float endTime = 0;
  /// The player's figure follows this.
  Handle<Object> playerParent;
  bool waitPsStop = false;
  Handle<StageManager> stageManager;
  /// The camera that follows the figure, taken from the main camera the first time.
  Handle<Object> m_Camera;
  Vec3 cameraOffset;
  Handle<Object> body;
  bool playCenterShowAnim = false;
  bool task = false;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  Task EndOfFrameTask();
  void Fly(Target& target) const;
  /// The section whose figure flies along, if any.
  Handle<StageController> Section() const;
  void Burst();
  void Finish();
};

}  // namespace game
