#pragma once

#include "game/prelude.h"

#include "game/modes/pk/pk_rules.h"

namespace game {

class ScoreAnim;

/// The two scores of a match, during the stage. Side 0 is the player and 1 the opponent.
class PKStagePanel final : public Component {
 public:
  PKPair<Handle<ScoreAnim>> scoreAnim;
  PKPair<Handle<Text>> scoreText;
  PKPair<Handle<Image>> playerImage;

  void Init();
  void PlayerDie(int index);
  void UpdateScore(int index, int score);

 private:
  void OnEnable() override;
};

}  // namespace game
