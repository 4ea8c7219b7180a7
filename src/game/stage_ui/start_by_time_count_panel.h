#pragma once

#include "game/prelude.h"

namespace game {

/// Counts 3, 2, 1 and starts a match.
class StartByTimeCountPanel final : public Component {
 public:
  void StartTimeCount();

  Handle<Text> timeCountText;

 private:
  void Update() override;

  float timeCount = 3;
  bool playing = false;
};

}  // namespace game
