#pragma once

#include "game/prelude.h"

namespace game {

/// The fade to black that covers the hand-over from one section of a stage to the next.
class StageTransitionAnim final : public Component {
 public:
  /// In seconds of stage time.
  float time = 0.8f;
  /// The alpha, from the start of the fade at 0 to its end at 1.
  Curve a;
  Handle<Graphic> image;

 private:
  void Update() override;
  void Hide();

  float timeCount = 0;
};

}  // namespace game
