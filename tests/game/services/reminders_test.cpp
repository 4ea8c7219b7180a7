/*
 * Checks three services on a controlled clock or a given day: the plan of reminders, the parsed
 * table of push texts, and the error log on disk. Reminder times are hours from a fixed midnight,
 * the table is built from text with stray lines in it, and the log test moves a substituted clock,
 * which stands until it is put back.
 */
#include <gmock/gmock.h>

#include "game/services/exception_handler.h"
#include "game/services/push_config.h"
#include "game/services/reminder_plan.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using enum ReminderPlan::Kind;
using testing::ElementsAre;
using testing::Pair;

TEST(ReminderPlan, FollowsTheHourTheInstallAndTheDaysOffer) {
  constexpr ReminderRule kMorning{9, 9}, kDaily{18, 14, true};
  const auto in = [](double hours) { return TimeSpan::FromHours(hours); };
  // In the first row it is 19:00 and the rule's hour, 18, has gone by, so the entry is 23 hours
  // off, at 18:00 tomorrow. The second row, on the day of the install, keeps today's 18:00, which
  // is an hour ago: -1.
  const struct {
    ReminderRule rule;
    /// Hours from midnight; an install at -24 was the day before.
    int now, installed;
    bool rewardTaken;
    ReminderPlan plan;
  } cases[] = {
      {kDaily, 19, -24, false, {true, {{RewardDaily, in(23)}}}},
      {kDaily, 19, 10, false, {false, {{RewardDaily, in(-1)}}}},
      {kDaily, 15, 14, false, {false, {{RewardOnce, in(27)}, {RewardDaily, in(3)}}}},
      {kDaily, 19, 14, false, {false, {{RewardOnce, in(23)}, {RewardDaily, in(23)}}}},
      {kDaily, 15, 14, true, {false, {{RewardDaily, in(3)}}}},
      {kDaily, 18, -24, true, {true, {{RewardDaily, in(24)}}}},
      {kMorning, 8, -24, true, {false, {{Music, in(1)}}}},
      {kMorning, 10, 8, false, {false, {{RewardDaily, in(23)}}}},
  };
  const DateTime midnight(2026, 3, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const ReminderPlan plan = PlanReminder(c.rule, midnight.AddHours(c.now),
                                           midnight.AddHours(c.installed), c.rewardTaken);
    EXPECT_EQ(plan.cancelFirst, c.plan.cancelFirst);
    EXPECT_EQ(plan.entries, c.plan.entries);
  }
}

TEST(PushConfig, SkipsStrayMarkersAndChoosesByTheDay) {
  const PushConfig table(
      "7text\n5+early\n0+Arabic\n2019-12-13\nfirst\n1 x + "
      "1\nc\nd\n0+again\n2019-12-14\nsecond\nb\nc\nd\n\n"
      "1+Chinese\n2019-12-13\nchinese\nb\nc\nd\n\n2+\n2019-12-13\ncut short");
  const auto title = [&](const char* language, int day) {
    const Push* push = table.ForDay(language, day);
    return push ? push->amtitle : "generic";
  };
  EXPECT_EQ(table.version, "7");
  EXPECT_THAT(table.ids, ElementsAre(Pair(PushLanguage::Arabic, "2+13"),
                                     Pair(PushLanguage::ChineseSimplified, "15+20")));
  EXPECT_EQ(title("Arabic", 12), "generic");
  EXPECT_EQ(title("Arabic", 13), "first");
  EXPECT_EQ(title("Arabic", 14), "second");
  EXPECT_EQ(title("Arabic", 15), "generic");
  EXPECT_EQ(title("Chinese", 13), "chinese");
  EXPECT_EQ(title("Dutch", 13), "generic");
}

TEST(PushConfig, ThePackagedTableIsWholeInEveryLanguage) {
  const PushConfig table(*ReadFile(Assets::Folder() / "push_config_191211.txt"));
  for (const SystemLanguage language : SupportedLanguages()) {
    const Push* push = table.ForDay(LanguageName(language), 26);
    ASSERT_TRUE(push) << LanguageName(language);
    EXPECT_EQ(push->date, "2026-12-26");
  }
}

TEST(ExceptionHandler, WritesErrorsByTheSecondAndKeepsTheNewest) {
  using platform::LogType;
  const support::TempFolder folder;
  DateTime now(2019, 12, 11, 20, 5, 9);
  // The source reads the local clock by reference, so the test must reset it before that variable
  // goes away.
  DateTime::SetSource([&] { return now; });
  ExceptionHandler::Handler(folder.Path(), "one", "here", LogType::Error);
  ExceptionHandler::Handler(folder.Path(), "harmless", "", LogType::Warning);
  ExceptionHandler::Handler(folder.Path(), "two", "", LogType::Exception);
  const Path first = folder / "2019_12_11-20_05_09.txt";
  EXPECT_EQ(*ReadFile(first),
            "[time]:2019-12-11 20:05:09\r\n[type]:Error\r\n[exception message]:one\r\n[stack "
            "trace]:here\r\n"
            "[time]:2019-12-11 20:05:09\r\n[type]:Exception\r\n[exception message]:two\r\n[stack "
            "trace]:\r\n");

  // Each pass checks before it writes. The last write makes one file more than the limit, and only
  // then is the oldest removed.
  for (size_t i = 0; i < ExceptionHandler::kMostFiles; ++i) {
    EXPECT_TRUE(FileExists(first));
    now = now.AddSeconds(1);
    ExceptionHandler::Handler(folder.Path(), "again", "", LogType::Error);
  }
  EXPECT_FALSE(FileExists(first));
  DateTime::SetSource({});
}

}  // namespace
}  // namespace game
