#pragma once

#include "engine/engine.h"
#include "platform/game_services/boards.h"

namespace platform {

/// The game services' own screen, above the game: one board, with a way to the others.
class LeaderboardScreen final : public engine::Component {
 public:
  /// An empty `board` opens on the first. Does nothing while the screen is up.
  static void Open(Request<Boards> boards, std::string board, std::string player);
};

}  // namespace platform
