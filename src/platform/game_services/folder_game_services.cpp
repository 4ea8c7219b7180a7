/*
 * Keeps saved games and leaderboards as files in one folder. The methods return Requests whose
 * work holds copies of what it needs, such as the folder. Authenticate comes first: it creates
 * that folder and sets the player's name that later scores carry. A new score rewrites the whole
 * boards file, under a lock, while a saved game is a pair of files named after it.
 */
#include "platform/game_services/folder_game_services.h"

#include <sys/file.h>

#include <cstdio>

#include "engine/base/strings.h"
#include "platform/game_services/leaderboard_screen.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* kBoardsFile = "leaderboards.txt";

/// A file that was never written is empty. One that is there but cannot be read is not.
Result<std::string> ReadIfThere(const Path& path) {
  std::error_code error;
  // An error must not pass for an empty file, or the next score would be written over boards that
  // merely could not be read.
  if (!exists(path, error) && !error) return std::string();
  return ReadFile(path);
}

Result<Boards> ReadBoards(const Path& folder) {
  const Result<std::string> text = ReadIfThere(folder / kBoardsFile);
  if (!text) return Failure{text.Reason()};
  return ParseBoards(*text);
}

Result<> AddScore(const Path& folder, const std::string& board, const Score& score) {
  // The result screen posts three scores at once, each on its own thread.
  const std::unique_ptr<FILE, decltype(&std::fclose)> lock(
      std::fopen((folder / ".leaderboards.lock").c_str(), "ae"), &std::fclose);
  // Waits until the holder closes its file. The lock belongs to the opened file, and each call
  // opens its own, so threads of one process exclude one another as well as other processes do.
  // Closing it on return lets the next one in.
  if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0) return Failure{"cannot lock the boards"};

  // Read only once the lock is held: two threads starting from the same old boards would each
  // write back their own score and lose the other's.
  Result<Boards> boards = ReadBoards(folder);
  if (!boards) return Failure{boards.Reason()};
  // A board that has no scores yet is created here.
  Rank((*boards)[board], score);
  return WriteFile(folder / kBoardsFile, BoardsText(*boards));
}

}  // namespace

Request<> FolderGameServices::Authenticate(const std::string& playerName) {
  // Set at once, not when the request is done, so a score reported right after this carries the
  // new name.
  playerName_ = playerName;
  return Request<>([folder = folder_, authenticated = authenticated_](std::stop_token) -> Result<> {
    std::error_code error;
    create_directories(folder, error);
    *authenticated = !error;
    if (error) return Failure{fmt::format("{}: {}", folder.string(), error.message())};
    return {};
  });
}

Request<SavedGame> FolderGameServices::OpenSavedGame(const std::string& name) {
  return Request<SavedGame>([path = folder_ / name](std::stop_token) -> Result<SavedGame> {
    // Works on a copy of the path, and += extends the file's name without adding a folder: "slot"
    // becomes "slot.save". A game that was never saved opens with no bytes, not as a failure.
    Result<std::string> bytes = ReadIfThere(Path(path) += ".save");
    if (!bytes) return Failure{bytes.Reason()};
    SavedGame game{.bytes = std::move(*bytes)};
    // The description is optional: without this file the game still opens, with its default
    // description and time.
    if (const Result<std::string> about = ReadFile(Path(path) += ".about")) {
      const std::vector<std::string> lines = Split(*about, "\n");
      game.description = lines.front();
      if (lines.size() > 1) game.playedTime = {ParseInt64(lines[1]).value_or(0)};
    }
    return game;
  });
}

Request<> FolderGameServices::CommitSavedGame(const std::string& name, SavedGame game) {
  return Request<>([path = folder_ / name, game](std::stop_token) {
    // The bytes go first, so a failure here leaves the old description in place.
    const Result<> saved = WriteFile(Path(path) += ".save", game.bytes);
    if (!saved) return saved;
    return WriteFile(Path(path) += ".about",
                     fmt::format("{}\n{}\n", game.description, game.playedTime.ticks));
  });
}

Request<> FolderGameServices::ReportScore(const std::string& board, int64_t value) {
  // Made before the work starts, so the date is that of the report, however long the lock takes.
  const Score score{playerName_, value, DateTime::Now()};
  return Request<>(
      [=, folder = folder_](std::stop_token) { return AddScore(folder, board, score); });
}

Request<std::vector<Score>> FolderGameServices::LoadScores(const std::string& board, int rows) {
  using Scores = std::vector<Score>;
  return Request<Scores>([=, folder = folder_](std::stop_token) -> Result<Scores> {
    Result<Boards> boards = ReadBoards(folder);
    if (!boards) return Failure{boards.Reason()};
    Scores& scores = (*boards)[board];
    // Only ever shortens the list; the boards are highest first, so the best rows stay.
    if (std::ssize(scores) > rows) scores.resize(rows);
    return scores;
  });
}

void FolderGameServices::ShowLeaderboard(const std::string& board) {
  // The screen is handed a request, not the boards, so the caller does not wait for the file.
  LeaderboardScreen::Open(
      Request<Boards>([folder = folder_](std::stop_token) { return ReadBoards(folder); }), board,
      playerName_);
}

}  // namespace platform
