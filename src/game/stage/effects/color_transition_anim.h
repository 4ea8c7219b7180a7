#pragma once

#include "game/prelude.h"

namespace game {

/// The ring that sweeps over the stage while its colour theme changes.
class ColorTransitionAnim final : public Component {
 public:
  void Open();
  void Close();
  /// The stage's speed is kept for the record; the sweep takes `time` at any speed.
  void PlayAnim(int startIndex, int targetIndex, float stageSpeed);

  float time = 0.5f;
  float timeCount = 0;
  Color startColor;
  Color finishColor;
  Vec2 startSize{1, 1};
  Vec2 finishSize{1, 1};
  bool playing = false;
  /// Given the two themes and how far the change has come.
  std::function<void(int, int, float)> changeColorAction;
  Handle<ShapeRenderer> sr;
  float _stageSpeed = 1;

 private:
  void Update() override;
  void Pose(float f);

  int m_startIndex = 0;
  int m_targetIndex = 0;
};

}  // namespace game
