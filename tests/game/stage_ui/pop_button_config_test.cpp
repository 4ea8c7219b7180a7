/*
 * Checks the configuration text that chooses which buttons to offer. Bars separate rules, an
 * equals sign parts conditions from buttons, ampersands join conditions or button groups, and
 * commas list the choices within a group.
 */
#include "game/stage_ui/result/pop_button_config.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

using Names = std::vector<std::string>;

std::vector<PopButtonParam> Parse(std::string_view text) {
  // Only names of one letter count as known buttons here.
  return ParsePopButtonConfig(text, [](const std::string& name) { return name.size() == 1; });
}

TEST(PopButtonConfig, TheFirstRuleWhoseConditionsAllHoldApplies) {
  const auto rules = Parse("vip&finish&best=A|vip&finish=B||odd=C|vip=D");
  EXPECT_EQ(FindPopButtonParam(rules, {"none", "vip", "finish", "best"})->config,
            "vip&finish&best=A");
  EXPECT_EQ(FindPopButtonParam(rules, {"none", "vip", "finish"})->config, "vip&finish=B");
  EXPECT_EQ(FindPopButtonParam(rules, {"none", "vip", "best"})->config, "vip=D");
  EXPECT_EQ(FindPopButtonParam(rules, {"none", "finish", "best"}), nullptr);
}

TEST(PopButtonConfig, EachGroupTakesTurnsWhateverTheStoredCounter) {
  const PopButtonParam rule = Parse("none=A&B,B,C").at(0);
  // The turn wraps around the three choices B, B, C. -1 gives the last, and INT_MIN leaves a
  // remainder of -2, which becomes index 1, a B; negating it first would overflow.
  const std::pair<int, const char*> kTurns[] = {{0, "B"}, {1, "B"},  {2, "C"},
                                                {3, "B"}, {-1, "C"}, {INT_MIN, "B"}};
  for (const auto& [turn, second] : kTurns) EXPECT_EQ(rule.GetBtn(turn), (Names{"A", second}));
}

TEST(PopButtonConfig, WhatNamesNoButtonIsDropped) {
  const auto rules = Parse("no equals sign|none=unknown&&A,unknown,=B");
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].GetBtn(1), Names{"A"});
}

}  // namespace
}  // namespace game
