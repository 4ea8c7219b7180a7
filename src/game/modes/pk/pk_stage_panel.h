#pragma once

#include "game/prelude.h"

namespace game {

/// The two scores of a match, during the stage. Side 0 is the player and 1 the opponent.
class PKStagePanel final : public Component {
 public:
  void Init();
  void UpdateScore(int index, int score);
};

}  // namespace game
