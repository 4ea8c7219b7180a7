#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "platform/request.h"

namespace platform {

/// One row of a leaderboard.
struct Score {
  std::string player;
  int64_t value = 0;
  engine::DateTime date;

  bool operator==(const Score&) const = default;
};

struct SavedGame {
  std::string bytes;
  std::string description;
  engine::TimeSpan playedTime;
};

/// The player's account: saved games that outlive the data folder, and leaderboards.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual Request<> Authenticate(const std::string& playerName) = 0;
  virtual bool Authenticated() const = 0;

  /// A game that was never saved opens empty.
  virtual Request<SavedGame> OpenSavedGame(const std::string& name) = 0;
  virtual Request<> CommitSavedGame(const std::string& name, SavedGame game) = 0;

  virtual Request<> ReportScore(const std::string& board, int64_t value) = 0;
  /// The best `rows` scores, highest first.
  virtual Request<std::vector<Score>> LoadScores(const std::string& board, int rows) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowLeaderboard(const std::string& board) = 0;
};

}  // namespace platform
