/*
 * Checks three pure rules against small tables of cases: the order of version strings, what a
 * version record keeps of its JSON, and how loud a song plays at a position in its listening
 * window.
 */
#include "game/core/song_fade.h"
#include "game/core/version_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Versions, CompareFromTheLeftAndThenByLength) {
  using Order = std::strong_ordering;
  // Parts compare as numbers, so 1.10 beats 1.9. Empty parts and a trailing return do not count,
  // and a letter leaves no order at all.
  const std::tuple<const char*, const char*, std::optional<Order>> kCases[] = {
      {"1.7.2", "1.7.3", Order::less}, {"2.0.0", "1.5.0", Order::greater},
      {"1.10", "1.9", Order::greater}, {"1.7", "1.7.0", Order::less},
      {"1..7\r", "1.7", Order::equal}, {"1.7", "1.7b", std::nullopt}};
  for (const auto& [a, b, order] : kCases)
    EXPECT_TRUE(CompareVersions(a, b) == order) << a << " " << b;
}

TEST(Versions, ARecordKeepsItsTextsAndIgnoresWhatIsNoText) {
  auto record = NewVersionData::Parse(R"({"version":"2.0","minversion":3,"German":"Neu|Los"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->version, "2.0");
  EXPECT_EQ(record->minversion, "");
  EXPECT_EQ(record->hints[SystemLanguage::German], "Neu|Los");
  for (const char* rubbish : {"{\"version\":", "[]", "7"})
    EXPECT_FALSE(NewVersionData::Parse(rubbish));
}

TEST(ListenWindow, FadesInQuicklyAndOutSlowly) {
  // The window runs from 10 to 30. 28.5 is halfway down from 27 to 30, hence 0.5.
  const std::pair<float, float> kCases[] = {{9, 0},  {10.4f, 0.5f}, {11, 1},
                                            {27, 1}, {28.5f, 0.5f}, {31, 0}};
  for (const auto& [position, volume] : kCases) {
    EXPECT_NEAR(ListenWindowVolume(position, 10, 30), volume, 1e-5) << position;
  }
}

}  // namespace
}  // namespace game
