#pragma once

#include "game/prelude.h"

namespace game {

/// The game services' leaderboard ids, by the game's own keys.
using LeaderboardIds = std::map<std::string, std::string>;

/// Reads every "string" element of an XML text. The first of a name wins.
Result<LeaderboardIds> ParseLeaderboardIds(std::string_view xml);

/// "Rock 'n' Roll" gives "leaderboard_rock_n_roll".
std::string LeaderboardKey(std::string_view stageName);

}  // namespace game
