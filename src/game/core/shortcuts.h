#pragma once

#include "game/prelude.h"

#include "game/core/facade.h"

namespace game {

// What nearly every operation reaches for.

inline Facade& Game() { return Facade::Instance(); }
inline PlayerData& Profile() { return *Game().playerData; }
inline UIManager& Panels() { return *Game().uiManager; }
inline bool InMenu() { return Game().gameState == Facade::GameState::Menu; }

}  // namespace game
