/*
 * Checks when an interstitial is due: after more plays than a threshold or, where a time is set,
 * after more than that time. Equality is not enough.
 */
#include "game/ads/interstitial_rule.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(InterstitialRule, PlaysAndTimeMustExceedTheirThresholds) {
  // The first number applies while the history begins with 0, the second once it begins with 1.
  // Without a time, even 9999 changes nothing.
  constexpr InterstitialPacing kNew{true, 3, 2, std::nullopt};
  constexpr InterstitialPacing kReturning{true, 0, 2, 90};
  constexpr InterstitialPacing kOff{false, 0, 0, 0};
  const struct {
    InterstitialPacing pacing;
    InterstitialHistory history;
    bool due;
  } kCases[] = {
      {kNew, {0, 3, 9999}, false},      {kNew, {0, 4, 0}, true},
      {kNew, {1, 2, 9999}, false},      {kNew, {1, 3, 0}, true},
      {kReturning, {0, 0, 0}, false},   {kReturning, {0, 1, 0}, true},
      {kReturning, {1, 2, 90}, false},  {kReturning, {1, 3, 0}, true},
      {kReturning, {1, 0, 90.1}, true}, {kOff, {0, 99, 9999}, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(InterstitialIsDue(c.pacing, c.history), c.due) << "case " << &c - kCases;
  }
}

}  // namespace
}  // namespace game
