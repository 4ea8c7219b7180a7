/*
 * Makes the random choices of a match: how well the opponent plays, which stage comes up and what
 * name is shown. `PlanRival` has fixed plans for the first two matches and for certain streaks;
 * otherwise it draws through `GetRandomIndex` from tables paired by index, whose chances add up to
 * 100.
 */
#include "game/modes/pk/pk_rules.h"

namespace game {
namespace {

constexpr std::array keepPerfectArray{3, 5, 7, 15};
constexpr std::array keepPerfectArrayProbability{45, 35, 10, 10};
constexpr std::array randomGodieProgress{-1.f, 0.3f, 0.75f, 0.5f};
constexpr std::array randomGodieProgressProbability{20, 20, 45, 15};
constexpr float kProgressJitter = 0.05f;

constexpr RivalPlan kEasy{3, 0.3f};
constexpr RivalPlan kSecondMatch{5, 0.3f};
constexpr RivalPlan kHard{15, -1};

}  // namespace

RivalPlan PlanRival(const PKRecord& record) {
  if (record.times == 0) return kEasy;
  if (record.times == 1) return kSecondMatch;
  if (record.winStreak == 2) return kHard;
  if (record.losses > 1) return kEasy;
  const int combo = keepPerfectArray[GetRandomIndex(keepPerfectArrayProbability)];
  const float progress = randomGodieProgress[GetRandomIndex(randomGodieProgressProbability)];
  // A draw of 0.3 ends up between 0.25 and 0.35, while -1 stays below zero, so the jitter cannot
  // make a lasting opponent die.
  return {combo, progress + Random::Range(-kProgressJitter, kProgressJitter)};
}

int GetRandomIndex(std::span<const int> probabilityArray) {
  int roll = Random::Range(0, 100);
  for (int i = 0; i < std::ssize(probabilityArray); ++i) {
    // With chances of 45, 35, 10 and 10, a roll of 83 falls to 38, 3 and then -7, which gives
    // index 2.
    roll -= probabilityArray[i];
    if (roll < 0) return i;
  }
  return 0;
}

std::vector<int> WithoutBlackList(std::vector<int> ids, std::string_view blackList) {
  for (const std::string& entry : Split(blackList, ",")) {
    const auto place = std::ranges::find(ids, ParseInt(entry));
    if (place != ids.end()) ids.erase(place);
  }
  return ids;
}

std::optional<int> DrawStage(std::vector<int> candidates, int lastID) {
  if (candidates.size() > 1) std::erase(candidates, lastID);
  if (candidates.empty()) return std::nullopt;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

std::string DrawOpponentName(std::string_view playerName) {
  std::string name;
  do {
    name = fmt::format("U{}", 100'000 + Random::Range(100, 99'999));
  } while (name == playerName);
  return name;
}

}  // namespace game
