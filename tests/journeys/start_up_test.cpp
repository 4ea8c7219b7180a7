/*
 * Checks the way from launch to menu: its timing, the language, spoilt or outdated data, and what
 * the calendar resets. A RunApart block is one launch; where two share a folder, the later one
 * finds the profile and data that the earlier left. What a launch should find is written into the
 * store before Menu or a wait brings the game up. Times are the simulated clock's, so that hours
 * can be skipped at once.
 */
#include <gmock/gmock.h>

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/localization/simple_localization.h"
#include "platform/store/key_value_store.h"
#include "support/player.h"
#include "support/run_apart.h"

namespace support {
namespace {

using namespace game;

std::set<std::string> TextsOnScreen() {
  std::set<std::string> texts;
  for (const auto& shown : Ui::Texts()) texts.insert(shown.text);
  return texts;
}

TEST(StartUp, LeadsFromTheLogoToTheGuideOnceAndThenHome) {
  const TempFolder folder;
  RunApart([&] {
    Player player(PlayerOptions::In(folder));
    // Just short of the logo's 3 s; the next wait reaches 6.5 s, just short of the 6.6 s at which
    // loading ends.
    player.Wait(2.9);
    EXPECT_TRUE(Player::Shown("pfb_Logo"));
    player.Wait(3.6);
    EXPECT_TRUE(Player::Shown("pfb_LoadPanel"));
    ASSERT_TRUE(player.Until("pfb_GuidePanel", 1));
    // The logo's 3 s, then at least 3.6 s of loading.
    EXPECT_NEAR(Time::Now(), 6.6, 0.05);
    EXPECT_FALSE(Player::Shown("pfb_NewHomePanel"));
    EXPECT_THAT(Profile().PlayerName(), testing::MatchesRegex("U1[0-9]{5}"));
    Profile().SetPlayerName("Ada");
  });
  RunApart([&] {
    auto options = PlayerOptions::In(folder);
    // Moves the clock on by a day for this launch and keeps the old date in `installed` in one
    // step.
    const DateTime installed = std::exchange(options.now, options.now.AddDays(1));
    Player player(options);
    ASSERT_TRUE(player.Until("pfb_NewHomePanel", 10));
    EXPECT_NEAR(Time::Now(), 6.6, 0.05);
    ASSERT_TRUE(player.Menu());
    EXPECT_TRUE(Player::Shown("pfb_NewHomePanel"));
    EXPECT_FALSE(Player::Shown("pfb_GuidePanel"));
    EXPECT_EQ(Profile().PlayerName(), "Ada");
    EXPECT_EQ(Profile().DayCount(), 1);
    EXPECT_EQ(Game().InstallTime.Date(), installed.Date());
    EXPECT_EQ(Game().GetUserInfo(), "31");
  });
}

TEST(StartUp, AChosenLanguageShowsAtOnceAndOutlivesARestartAndADamagedTable) {
  const TempFolder folder;
  auto options = PlayerOptions::In(folder);
  // With this language the game is expected to begin in English, which the settings page confirms
  // below.
  options.settings.language = "Finnish";
  RunApart([&] {
    Player player(options);
    player.SkipFirstRun();
    ASSERT_TRUE(player.Menu());
    ASSERT_TRUE(player.ClosePopUps());
    ASSERT_TRUE(player.Press("SettingsTab"));
    player.Wait(0.5);
    EXPECT_TRUE(Player::ShowsText("English"));
    const auto english = TextsOnScreen();

    ASSERT_TRUE(player.Press("settings_language"));
    player.Wait(0.5);
    ASSERT_TRUE(player.Press("Russian/Button"));
    player.Wait(0.5);
    EXPECT_TRUE(Player::ShowsText("Русский"));
    for (const std::string& text : TextsOnScreen()) {
      // Whatever reads the same in both languages may hold only digits, dots and slashes; anything
      // else was left untranslated.
      if (english.contains(text)) EXPECT_THAT(text, testing::MatchesRegex("[0-9./]*"));
    }
  });

  const Path table = options.settings.data / ("v" + AppVersion()) / "Localization/Russian.xml";
  // Cut between the launches, so the second meets half a table and must still answer in Russian.
  resize_file(table, file_size(table) / 2);
  RunApart([&] {
    Player player(options);
    ASSERT_TRUE(player.Menu());
    EXPECT_EQ(SimpleLocalization::GetText("Yes"), "Да");
    EXPECT_FALSE(Player::ShowsText("[ERROR]"));
  });
}

TEST(StartUp, ReachesTheMenuWhateverTheProfileHolds) {
  using Rubbish = std::tuple<int, float, std::string>;
  const Rubbish kRubbish[] = {
      {-7, std::nanf(""), "rubbish,|&=\t{"},
      {1'000'000, std::numeric_limits<float>::infinity(), "99999999999999999999"},
      {-1, -1e30f, ""}};
  // Every stage's entries too, and a few ids that no stage has.
  std::vector<std::string> ids{"999", "-1", "1000"};
  for (int id = 0; id <= 50; ++id) ids.push_back(std::to_string(id));
  for (const Rubbish& values : kRubbish) {
    RunApart([&] {
      Player player;
// The key's own type picks the int, float or string of the set; the list's default is not used.
#define ORVANTA_SPOIL(Type, Key, Default) player.Store().Set(#Key, std::get<Type>(values));
      ORVANTA_PLAYER_KEYS(ORVANTA_SPOIL)
#undef ORVANTA_SPOIL
      for (const std::string& id : ids) {
#define ORVANTA_SPOIL(Prefix) player.Store().Set(#Prefix + id, std::get<int>(values));
        ORVANTA_PLAYER_FAMILIES(ORVANTA_SPOIL)
#undef ORVANTA_SPOIL
      }
      ASSERT_TRUE(player.Menu()) << std::get<std::string>(values);
      EXPECT_TRUE(player.ClosePopUps());
      EXPECT_TRUE(Player::Shown("pfb_NewHomePanel"));
    });
  }
}

TEST(StartUp, ReachesTheMenuWithAnyOneValueSpoilt) {
  // One at a time too, since a value may do harm only beside sane ones.
  using Spoil = std::pair<const char*, platform::KeyValueStore::Value>;
  const auto rubbish = [](auto fallback) -> platform::KeyValueStore::Value {
    using Type = decltype(fallback);
    if constexpr (std::is_same_v<Type, int>) return -7;
    if constexpr (std::is_same_v<Type, float>) return std::nanf("");
    if constexpr (std::is_same_v<Type, std::string>) return "rubbish,|&=\t{";
  };
  std::vector<Spoil> spoils;
#define ORVANTA_SPOIL(Type, Key, Default) spoils.emplace_back(#Key, rubbish(Type()));
  ORVANTA_PLAYER_KEYS(ORVANTA_SPOIL)
#undef ORVANTA_SPOIL
  for (const auto& [key, value] : spoils) {
    RunApart([&] {
      Player player;
      player.Store().Set(key, value);
      ASSERT_TRUE(player.Menu()) << key;
      EXPECT_TRUE(player.ClosePopUps()) << key;
    });
  }
}

TEST(StartUp, AnOutdatedGameHoldsForItsHintOnceADay) {
  const TempFolder folder;
  RunApart([&] {
    Player player(PlayerOptions::In(folder));
    player.SkipFirstRun();
    // Asks for version 99 at least, so start-up stops at the hint until Back lets it go on.
    player.Store().Set("VID2", R"({"version":"99.1","minversion":"99","English":"News|Faster"})");
    player.Wait(10);
    EXPECT_TRUE(Player::ShowsText("Faster"));
    EXPECT_FALSE(Game().inited);
    player.Back();
    EXPECT_TRUE(player.Menu());
  });
  // Same folder and same day: the hint is not repeated, so the menu is reached without Back.
  RunApart([&] { EXPECT_TRUE(Player(PlayerOptions::In(folder)).Menu()); });
}

TEST(StartUp, MidnightClearsTheDaysOffersInAWindowThatWasNeverLeft) {
  Player player({.now = {2026, 3, 2, 23, 59, 45}});
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  Profile().SetPopVIPPanel1Day(2);
  // The clock began 15 s before midnight and start-up has used some of that, so ten more seconds
  // cross it. The count is set after Menu, while it is still the old day.
  player.Wait(10);
  EXPECT_EQ(Profile().PopVIPPanel1Day(), 0);
}

TEST(StartUp, AReturnCountsAsAnOpeningAfterFiveMinutesAndAsADayAfterMidnight) {
  Player player;
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  // Seconds away, then the totals expected afterwards, which build up: 290 s stays under five
  // minutes and adds nothing, 310 s adds an opening, and fifteen hours add an opening and a day.
  const std::tuple<double, int, int> kAbsences[] = {{290, 2, 0}, {310, 3, 0}, {15 * 3600, 4, 1}};
  for (const auto& [seconds, openings, days] : kAbsences) {
    player.Focus(false);
    player.Skip(seconds);
    player.Focus(true);
    EXPECT_EQ(Profile().OpenGameCount(), openings) << seconds;
    EXPECT_EQ(Profile().DayCount(), days) << seconds;
  }
}

}  // namespace
}  // namespace support
