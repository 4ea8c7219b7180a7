#pragma once

#include "game/prelude.h"

namespace game {

/// The banner that announces the next lap, and hides the stage while it is reset.
class EndlessCanvas final : public Component {
 public:
  /// `lap` counts the laps that are done.
  void PlayAnim(std::function<void()> resetStage, int lap, float speed);
  /// The animation's three events, in order.
  void ResetStage();
  void Run();
  void OnAnimPlayEnd();

  std::vector<Handle<ParticleSystem>> ps;
  Handle<Canvas> canvas;
  Handle<Animator> animator;
  std::function<void()> resetStageAction;
  Handle<Text> roundText;

 private:
  void OnStart() override;
};

}  // namespace game
