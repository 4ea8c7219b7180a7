#pragma once

#include "game/data/stage_color_config.h"
#include "game/prelude.h"
#include "game/stage/stage_types.h"

namespace game {

class Crown;
class Diamond;
class ReStart;
class RevivePointTips;
class RotatePoint;
class StageManager;

/// Plays one section of a stage: moves the figure, judges the taps and reports death. The figure
/// rides on this component's object.
class StageController : public Component {
 public:
  /// The number of tap targets.
  virtual int beatCount() const = 0;
  virtual void OnActive(float clipTimeCount);
  virtual void OnStageColorChange(const StageColorConfig::Data& /*data*/) {}
  virtual void HandleInput() = 0;
  virtual void HandleInputEnd() {}
  /// True when the player died.
  virtual bool OnUpdate(float deltaTime, float clipTime, bool autoPlay);
  virtual void OnTransition(float deltaTime, float clipTime);
  virtual void Change2Endless(bool /*b*/) {}
  /// Rewinds to a revive point, or with -1 to the section's start.
  virtual void OnRevive(int index);
  virtual Vec2 recordPosition() const = 0;
  virtual void OnStageFinish();
  /// The revive point that was reached just now, or -1.
  virtual int UpdateRevivePoint();
  virtual void Initialize(int controllerIndex);
  virtual void UpdateCamera() = 0;

  /// The figure has passed the door or the stage's last target, and takes no more taps.
  bool transition() const { return m_Transition; }
  void SetTransition(bool transition);
  /// Scores `value` times the stage's speed. `rotation` is in degrees.
  void ScoreUp(int value, Vec2 showPosition, float rotation, ScoreHintType type);
  void ResetTmpScore() { tmpScore = 0; }
  Task TaskActivePlayer();

  std::vector<float> inputTimePoints;
  float timeCount4Transition = 0;
  bool endAnimIsPlaying = false;
  bool finalController = false;
  Handle<Object> skinGO;
  /// The next tap of automatic play.
  int inputIndex = 0;
  std::vector<Handle<Object>> tabArray;
  Handle<StageManager> stageManager;
  bool m_Transition = false;
  float startTimePoint = 0;
  Vec2 position;
  std::vector<Handle<Crown>> crowns;
  /// From the lowest to the highest.
  std::vector<Handle<Diamond>> diamonds;
  std::vector<Handle<RotatePoint>> rotatePoints;
  std::vector<Handle<Object>> cupList;
  Handle<ReStart> ReStartPos;
  int controllerIndex = 0;
  std::vector<Vec2> revivePosition;
  /// Where and when each revive point counts as reached.
  std::vector<Vec2> reviveTriggerPoint;
  std::vector<float> reviveTriggerTimePoint;
  std::vector<Handle<RevivePointTips>> revivePointTips;
  std::vector<float> reviveTimePoints;
  /// The score since the last revive point, which a revive takes back.
  int tmpScore = 0;
  /// Every revive point below this one has been reached.
  int targetReviveIndex = 0;

 protected:
  /// The next tap of automatic play, if `clipTime` has passed it.
  std::optional<float> DueAutoTap(float clipTime) const;
  void HideReviveMarker(int index);
  /// Makes all that was won so far safe from a revive. Gives the point's index.
  int BankRevivePoint();

 private:
  void TestPickUps();
};

}  // namespace game
