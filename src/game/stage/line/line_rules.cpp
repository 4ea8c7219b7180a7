/*
 * Turns a crossing and its combo into points, and shares out a stretch of line among a group's
 * bars.
 */
#include "game/stage/line/line_rules.h"

namespace game {
namespace {

struct Band {
  float from;
  float to;
  Crossing crossing;
};

/// From the middle outwards; an edge belongs to the better band.
constexpr Band kBands[] = {
    {0.35f, 0.65f, {ScoreHintType::PERFECT, 10}},
    {0.2f, 0.8f, {ScoreHintType::NOT_BAD, 8}},
    {0.1f, 0.9f, {ScoreHintType::NORMAL, 4}},
};

}  // namespace

Crossing GradeCrossing(float ratio) {
  // The bands nest, so the first match is the best one: 0.7 misses the first and earns 8.
  for (const Band& band : kBands) {
    if (band.from <= ratio && ratio <= band.to) return band.crossing;
  }
  return {ScoreHintType::NORMAL, 2};
}

// Combo 1 earns 0, 3 earns 4, and 21 or more earns 40.
int LineComboBonus(int combo) { return std::clamp(2 * (combo - 1), 0, 40); }

// Heights 0, 2, 3 give bars from -1 to 1, 1 to 2 and 2 to 4; the first and last stay centred on
// their heights.
std::vector<Bar> LayOutGroup(std::span<const float> heights) {
  std::vector<Bar> bars{{heights[0], heights[1] - heights[0]}};
  const auto top = [&] { return bars.back().centre + bars.back().length / 2; };
  for (size_t i = 1; i + 1 < heights.size(); ++i) {
    const float length = heights[i + 1] - heights[i];
    bars.push_back({top() + length / 2, length});
  }
  bars.push_back({heights.back(), 2 * (heights.back() - top())});
  return bars;
}

}  // namespace game
