#pragma once

#include "game/prelude.h"
#include "game/stage/stage_types.h"

namespace game {

/// What a break-line crossing earns, before the combo bonus and the speed factor.
struct Crossing {
  ScoreHintType grade;
  int baseScore;
};

/// Grades a crossing by where it meets the bar: 0 at the bottom, 1 at the top.
Crossing GradeCrossing(float ratio);

/// What a crossing earns on top for the combo that it has just raised.
int LineComboBonus(int combo);

/// The stretch of the line that one member of a group covers.
struct Bar {
  float centre;
  float length;
};

/// Bars that touch end to end, for two or more targets at these rising heights.
std::vector<Bar> LayOutGroup(std::span<const float> heights);

}  // namespace game
