#pragma once

#include "game/prelude.h"

namespace game {

/// The list of the player's own songs.
class LocalMusicManager final : public Component {
 public:
  bool IsDisplay() const { return Owner().ActiveSelf(); }
};

}  // namespace game
