#pragma once

#include "game/prelude.h"

namespace game {

/// Hands the finger to the running stage, unless it landed on a control.
class StageControllerInputListener final : public Component {
 public:
  Handle<Object> pauseButton;
  /// A touch began on the stage and has not ended.
  bool down = false;

 private:
  void Update() override;
  /// A tap is delivered before the stage moves on.
  int Order() const override { return -10; }
};

}  // namespace game
