#pragma once

#include "engine/engine.h"
#include "platform/game_services/boards.h"

namespace platform {

/// The game services' own screen, above the game: one board, with arrows to the others.
class LeaderboardScreen final : public engine::Component {
 public:
  /// An empty `board` opens on the crowns. Does nothing while the screen is up.
  static void Open(Request<Boards> boards, std::string board, std::string player);

 private:
  void Build(engine::Object& root);
  engine::Task Load(Request<Boards> request, std::string first);
  void Turn(int step);
  void ShowBoard();

  std::string player_;
  std::vector<std::pair<std::string, std::vector<Score>>> boards_;
  int shown_ = 0;
  engine::Handle<engine::Object> page_;
  engine::Handle<engine::Object> board_;
  engine::Handle<engine::Object> arrows_;
};

}  // namespace platform
