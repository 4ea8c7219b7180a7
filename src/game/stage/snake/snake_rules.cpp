/*
 * Holds the scoring of a snake section as functions of their arguments, with no state to keep.
 */
#include "game/stage/snake/snake_rules.h"

namespace game {
namespace {

struct Band {
  float below;
  SnakeHit hit;
};

constexpr Band kBands[] = {
    {0.15f, {ScoreHintType::PERFECT, 8}},
    {0.25f, {ScoreHintType::GREAT, 6}},
    {0.35f, {ScoreHintType::NOT_BAD, 6}},
    {0.45f, {ScoreHintType::NORMAL, 4}},
};

}  // namespace

int SnakeHit::Score(int combo) const {
  return KeepsCombo() ? baseScore + 2 * std::min(combo, 20) : baseScore;
}

SnakeHit GradeSnakeTap(float ratio) {
  for (const Band& band : kBands) {
    if (ratio < band.below) return band.hit;
  }
  return {ScoreHintType::NORMAL, 2};
}

int SnakeFinalBonus(int taps, int corners) {
  // One tap fewer than corners is on target, and one off still earns 100: with 10 corners, 8 to 10
  // taps give 100 and 12 give 33.
  return 100 / std::max(1, std::abs(taps - (corners - 1)));
}

}  // namespace game
