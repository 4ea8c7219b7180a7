#pragma once

#include "game/prelude.h"

namespace game {

/// What lies over what in a stage.
namespace draw_order {
inline constexpr int kStars = -50;
inline constexpr int kThemeRing = -40;
inline constexpr int kRoad = -10;
inline constexpr int kLine = -5;
inline constexpr int kTarget = 0;
inline constexpr int kItem = 1;
inline constexpr int kDot = 2;
inline constexpr int kHitEffect = 5;
inline constexpr int kHint = 6;
/// Added to the orders that a skin brings.
inline constexpr int kFigure = 20;
inline constexpr int kVeil = 100;
}  // namespace draw_order

}  // namespace game
