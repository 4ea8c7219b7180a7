#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_services/game_services.h"

namespace platform {

/// The leaderboards by id, each highest first. An id is "crowns", "snowflakes", or "stage/" and the
/// title to show.
using Boards = std::map<std::string, std::vector<Score>>;

inline constexpr int kBoardRows = 10;

/// Ranks a score, as an arcade machine would: a player can hold several rows, though not twice with
/// the same score, and a tie goes to the earlier. Nothing is gained by scoring 0.
void Rank(std::vector<Score>& board, Score score);

/// A row to a line: board, player, score and ticks, between tabs. A line that is not one is
/// skipped.
Boards ParseBoards(std::string_view text);
std::string BoardsText(const Boards& boards);

}  // namespace platform
