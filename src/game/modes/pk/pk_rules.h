#pragma once

#include "game/prelude.h"

namespace game {

/// The two sides of a match, as places in every pair of widgets.
enum PKSide { kPlayerSide, kOpponentSide };
template <class T>
using PKPair = std::array<T, 2>;

inline constexpr int kPKWinDiamonds = 80;

/// A tie goes to the player.
constexpr bool PlayerWins(int playerScore, int opponentScore) {
  return playerScore >= opponentScore;
}

/// The matches that the player has seen decided.
struct PKRecord {
  int times = 0;
  int wins = 0;
  int winStreak = 0;
  /// Since the last win.
  int losses = 0;

  PKRecord After(bool win) const {
    return {times + 1, wins + win, win ? winStreak + 1 : 0, win ? 0 : losses + 1};
  }
};

/// How well an opponent will play.
struct RivalPlan {
  /// The combo that it breaks after.
  int keepPerfectCount;
  /// The share of the song at which it dies; negative for never.
  float godieProgress;
};

/// Newcomers and players on a losing run get an easy opponent; a third win in a row is hard.
RivalPlan PlanRival(const PKRecord& record);

/// Draws an index by chances in percent.
int GetRandomIndex(std::span<const int> probabilityArray);

/// `ids` without those of a comma-separated list.
std::vector<int> WithoutBlackList(std::vector<int> ids, std::string_view blackList);

/// One of the candidates, and `lastID` only when there is no other.
std::optional<int> DrawStage(std::vector<int> candidates, int lastID);

/// A name like those that players are given, other than `playerName`.
std::string DrawOpponentName(std::string_view playerName);

}  // namespace game
