#pragma once

#include "game/prelude.h"

#include "game/modes/pk/pk_rules.h"

namespace game {

/// The opponent of the current match.
struct PKData {
  static inline SpriteRef p2Image;
  static inline std::string p2Name;
};

/// The record in the player's profile.
PKRecord StoredPKRecord();
void CountPKResult(bool win);

/// The frame around the player's avatar.
SpriteRef PlayerFrame(bool vip);

/// The connection is looked at on every 20th frame of a match.
bool ConnectionFoundLost();

}  // namespace game
