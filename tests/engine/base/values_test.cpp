/*
 * Pins down the edge cases of the basic helpers for text, dates, signals and files, mostly input
 * that is malformed, out of range or changed during use. The tests share no state and need no
 * running engine loop.
 */
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(Split("a\t\tb\r", "\t\r"), ElementsAre("a", "", "b", ""));
}

TEST(Strings, OnlyAWholeTextIsANumber) {
  EXPECT_EQ(ParseFloat(" +1.5\r"), 1.5f);
  // A float out of range still parses, to infinity or zero, whereas an integer out of range is
  // refused below.
  EXPECT_EQ(ParseFloat("-1e99"), -INFINITY);
  EXPECT_EQ(ParseFloat("1e-99"), 0);
  for (const char* text : {"", "1,5", "1.5x", "+-1", "+"}) EXPECT_FALSE(ParseFloat(text)) << text;
  for (const char* text : {"1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Strings, MalformedUtf8IsReplaced) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé音🎵")), "aé音🎵");
  // The overlong pair c0 80 becomes one replacement character, and so does e9, which lacks its two
  // following bytes.
  EXPECT_EQ(DecodeUtf8("\xc0\x80x\xe9"), U"\ufffdx\ufffd");
}

TEST(DateTime, CountsTicksFromYearOne) {
  const DateTime leapDay(2024, 2, 29, 23, 59, 59);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(leapDay.AddSeconds(1).ToString(), "2024-03-01 00:00:00");
  // 31 days of January and 29 of February. The weekday below counts from Sunday as 0, so 4 is
  // Thursday.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(DateTime(INT64_MAX).AddDays(1e30).Year(), 9999);
}

TEST(DateTime, ReadsOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2020-1-4"), DateTime(2020, 1, 4));
  EXPECT_EQ(DateTime::Parse("2026-03-02T10:30:05"), DateTime(2026, 3, 2, 10, 30, 5));
  for (const char* text : {"", "2023-2-29", "2020-13-1", "2020-1-4 25:00", "soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Signal, SurvivesWhatItsListenersDo) {
  Tracked first, second;
  auto third = std::make_unique<Tracked>();
  Signal<> signal;
  std::string calls;
  signal.Add(first, [&] {
    calls += "1";
    signal.Remove(first);
    third.reset();
    signal.Add(second, [&] { calls += "4"; });
  });
  signal.Add(second, [&] { calls += "2"; });
  signal.Add(*third, [&] { calls += "3"; });
  signal();
  signal();
  // The first call gives 1 and 2: the third listener is gone by its turn, and the one added
  // meanwhile has to wait. The second call gives 2 and 4.
  EXPECT_EQ(calls, "1224");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const support::TempFolder folder;
  ASSERT_TRUE(WriteFile(folder / "a/b", "bytes"));
  EXPECT_FALSE(WriteFile(folder / "a", "a folder is in the way"));
  EXPECT_EQ(*ReadFile(folder / "a/b"), "bytes");
  EXPECT_FALSE(ReadFile(folder / "a"));
  // Only the folder "a" may remain at the top, so a leftover temporary file would be counted here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace engine
