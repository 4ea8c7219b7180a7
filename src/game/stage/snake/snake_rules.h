#pragma once

#include "game/prelude.h"
#include "game/stage/stage_types.h"

namespace game {

/// What a snake tap earns.
struct SnakeHit {
  ScoreHintType grade;
  int baseScore;

  bool KeepsCombo() const {
    return grade == ScoreHintType::PERFECT || grade == ScoreHintType::GREAT;
  }
  /// Before the speed factor, with the combo as this hit left it.
  int Score(int combo) const;
};

/// Grades a tap by its distance from the corner, as a share of the corner's reach.
SnakeHit GradeSnakeTap(float ratio);

/// The bonus at a section's end, for tapping about as often as it has corners.
int SnakeFinalBonus(int taps, int corners);

}  // namespace game
