/*
 * Game services whose state is a folder path, the player's name and a signed-in flag that starts
 * out false. Authenticated reads that flag at once, while the calls that return a Request answer
 * later. Showing all leaderboards is the same as showing one with an empty name.
 */
#pragma once

#include "engine/base/files.h"
#include "platform/game_services/boards.h"
#include "platform/game_services/game_services.h"

namespace platform {

/// Game services that live in a folder. Copies of the game that share it share the boards.
class FolderGameServices final : public GameServices {
 public:
  explicit FolderGameServices(engine::Path folder) : folder_(std::move(folder)) {}

  Request<> Authenticate(const std::string& playerName) override;
  bool Authenticated() const override { return *authenticated_; }

  Request<SavedGame> OpenSavedGame(const std::string& name) override;
  Request<> CommitSavedGame(const std::string& name, SavedGame game) override;

  Request<> ReportScore(const std::string& board, int64_t value) override;
  Request<std::vector<Score>> LoadScores(const std::string& board, int rows) override;
  void ShowLeaderboards() override { ShowLeaderboard({}); }
  void ShowLeaderboard(const std::string& board) override;

 private:
  engine::Path folder_;
  std::string playerName_;
  // Held by shared pointer and atomic, so another thread with its own copy of the pointer can set
  // it, even after this object is gone.
  std::shared_ptr<std::atomic<bool>> authenticated_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
