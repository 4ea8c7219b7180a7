#pragma once

#include "game/prelude.h"

namespace game {

class Facade;

/// Opens the heart shop for a player who cannot pay for a play.
bool SendToHeartShop(Facade& facade);

/// Takes a heart, and runs `then` when it has dropped from the item bar. Input is blocked until
/// then.
void SpendHeart(Facade& facade, std::function<void()> then);

}  // namespace game
