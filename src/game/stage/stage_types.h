#pragma once

#include "game/prelude.h"

namespace game {

/// The map type that a play is built as. A mix follows the stage file's section tags.
enum class LoadType { Line = 0, Snake = 1, Mix = 2 };

/// Whether a stage repeats in ever faster laps or ends.
enum class GameMode { Endless = 0, Normal = 1 };

/// The grade of a hit.
enum class ScoreHintType { PERFECT = 0, GREAT = 1, NORMAL = 2, NOT_BAD = 3 };

/// "Line", "Snake" or "Mix".
constexpr std::string_view ToString(LoadType type) {
  constexpr std::string_view kNames[] = {"Line", "Snake", "Mix"};
  return kNames[static_cast<int>(type)];
}

}  // namespace game
