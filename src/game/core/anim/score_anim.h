#pragma once

#include "game/prelude.h"

namespace game {

/// The pulse of a score that has just changed.
class ScoreAnim final : public Component {
 public:
  Curve scaleCurve{{0, 1}, {0.3f, 1.18f, ease::OutQuad}, {1, 1, ease::InOut}};
  float time = 0.2f;
  bool play = false;

  void Play();

 private:
  void Update() override;

  float timeCount = 0;
};

}  // namespace game
