/*
 * Checks what the game asks of the services around it: device, notifications, event reports, time
 * servers and leaderboards. The first three tests put a recording device or SDK into
 * Services::Current() after the Player is made and before Menu() starts the game, so that requests
 * made on the way to the menu are recorded too. The Take functions hand over a log and empty it,
 * so each expectation covers what happened since the one before.
 */
#include <gmock/gmock.h>

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/localization/simple_localization.h"
#include "game/services/net_time.h"
#include "game/services/push_event_button.h"
#include "game/services/vibration.h"
#include "platform/notifications/desktop_notifications.h"
#include "support/cloud_servers.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using namespace testing;
using platform::Services;

/// Notes what the game asks of the machine.
struct NotingDevice final : platform::Device {
  std::string Language() const override { return "English"; }
  std::string Id() const override { return "machine"; }
  std::vector<std::string> InstalledApps() const override { return {}; }
  bool Share(const std::string&, const std::string& text) override { return Note(text); }
  bool OpenPage(const std::string& url) override { return Note(url); }
  void CreateShortcut() override { Note("shortcut"); }
  void Vibrate(int milliseconds) override { Note(std::to_string(milliseconds)); }

  // The comma expression stores the text and then yields true, so Share and OpenPage report
  // success to the game.
  bool Note(std::string what) { return asked.push_back(std::move(what)), true; }
  std::vector<std::string> Take() { return std::exchange(asked, {}); }

  std::vector<std::string> asked;
};

/// Counts the sessions that the game opens.
struct CountingSdk final : platform::Sdk {
  void Start(const std::string&, const EventParams&) override { ++starts; }
  // Stays true after the first start, while Start goes on counting; the reminder test needs the
  // repeated starts.
  bool Started() const override { return starts > 0; }
  void Send(const std::string&, const EventParams&) override {}

  int starts = 0;
};

/// Each event as "name key=value key=value".
std::vector<std::string> TakeEvents(Player& player) {
  std::vector<std::string> lines;
  for (const SentEvent& event : player.TakeEvents()) {
    std::string& line = lines.emplace_back(event.name);
    // Parameters keep the order in which the event holds them, so the expected lines depend on it:
    // "Level" with u=30 and l=0 becomes "Level u=30 l=0".
    for (const auto& [key, value] : event.params) line += " " + key + "=" + value;
  }
  return lines;
}

TEST(Services, AFirstRunIsReportedAndMakesOneShortcut) {
  Player player;
  const auto device = std::make_shared<NotingDevice>();
  Services::Current().device = device;
  ASSERT_TRUE(player.Menu());
  player.Wait(0.1);
  // Asks for the shortcut explicitly on top of whatever the first run did; the log must still hold
  // a single one.
  Facade::Instance().CreateShortCut();
  EXPECT_THAT(device->Take(), ElementsAre("shortcut"));
  // Other events may come in between at start-up, so a subset is enough here. It also empties the
  // log, which lets the next comparison demand the exact list in order.
  EXPECT_THAT(TakeEvents(player),
              IsSupersetOf({"CloudServicesSetup r=1 u=30", "StageConfig r=1 u=30",
                            "Level u=30 l=0 o2n=0-0", "levelup u=30 l=1"}));

  using AdButton = PushEventButton::AdButton;
  // One call can report several events: unlocking a stage gives three lines, the insert ad one,
  // whose name is the button's name with the second argument added, "ADInsert207x".
  PushEventButton::PushEvent4AD(AdButton::AD_UNLOCK_STAGE, "12", "410");
  PushEventButton::PushEvent4AD(AdButton::ADInsert207, "x", "422");
  EventParams own{{"a", "1"}};
  PushEventButton::PushEvent(PushEventType::btn_ingame_vip, own);
  // PushEvent adds its common parameter to the caller's own map, not to a copy.
  EXPECT_TRUE(own.contains("u"));
  EXPECT_THAT(TakeEvents(player),
              ElementsAre("AD_UNLOCK_STAGE u=30 r=410 sid=12", "AD u=30 r=410 p=AD_UNLOCK_STAGE",
                          "AD_buttonclick p=AD_UNLOCK_STAGE u=30", "ADInsert207x u=30 r=422",
                          "btn_ingame_vip a=1 u=30"));
}

TEST(Services, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
  Player player;
  player.SkipFirstRun();
  player.Store().Set("InstallTime", DateTime(2026, 2, 28).TicksText());
  const auto installs = std::make_shared<CountingSdk>();
  Services::Current().installAttribution = installs;
  ASSERT_TRUE(player.Menu());
  // The number of connections at launch is not fixed, so later counts are compared with this one.
  const int connects = installs->starts;
  EXPECT_GE(connects, 1);
  Facade& facade = Facade::Instance();
  // A reference to the live collection, so the expectations below see reminders come and go
  // without asking again.
  const auto& pending =
      static_cast<platform::DesktopNotifications&>(*Services::Current().notifications).AllPending();

  // At this energy the heart reminder, key 2, is due after 720 seconds; skipping 721 passes it by
  // one second, and its event must then have been sent.
  facade.playerData->SetEnergy(9);
  player.Focus(false);
  facade.ChristmasRewardPush1();
  facade.ChristmasRewardPush2();
  ASSERT_THAT(pending, ElementsAre(Key(2), Key(6), Key(7), Key(8)));
  EXPECT_EQ(pending.at(2).notification.delay, TimeSpan::FromSeconds(720));
  EXPECT_EQ(pending.at(6).due.ToString(), "2026-03-02 18:00:00");
  EXPECT_EQ(pending.at(7).due.ToString(), "2026-03-03 09:00:00");

  player.Skip(721);
  player.Frame();
  EXPECT_THAT(TakeEvents(player), Contains("new_pushpop_heart HeartReply=English u=31"));
  EXPECT_EQ(installs->starts, connects) << "leaving connects nothing";
  player.Focus(true);
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_EQ(installs->starts, connects + 1) << "each return connects the install attribution";

  // Hearts are short again, but their reminder has already gone out today, so key 2 stays away.
  // Keys 7 and 8 are missing because the two reward pushes are not called this time.
  facade.playerData->SetEnergy(3);
  player.Focus(false);
  EXPECT_THAT(pending, ElementsAre(Key(6))) << "the hearts remind once a day";
}

TEST(Services, SharingRatingAndVibrationReachTheDevice) {
  PlayerOptions options;
  options.settings.addresses = {.storePage = "https://example.org/store",
                                .shortLink = "https://example.org/s"};
  Player player(options);
  player.SkipFirstRun();
  const auto device = std::make_shared<NotingDevice>();
  Services::Current().device = device;
  ASSERT_TRUE(player.Menu());
  ASSERT_TRUE(player.ClosePopUps());
  Facade& facade = Facade::Instance();

  // Both calls reach the device as "30", whatever their second argument. The third comes after
  // vibration is switched off and must leave no entry.
  Vibration::VibrateDelay(15, 0);
  Vibration::VibrateDelay(15, 3);
  player.Wait(0.1);
  facade.playerData->SetVibrate(0);
  Vibration::VibrateDelay(15, 1);
  player.Wait(0.1);
  EXPECT_THAT(device->Take(), ElementsAre("30", "30"));

  bool finished = false;
  EventHandler::RegisterEvent(EventConst::OnShareFinish, player, [&] { finished = true; });
  facade.ShareGame();
  EXPECT_THAT(device->Take(), ElementsAre(EndsWith("https://example.org/s")));
  // The two waits bracket the moment: nothing within 1.9 seconds, then the event within 0.2 more,
  // so sharing counts as finished about two seconds after it began.
  EXPECT_FALSE(player.WaitFor([&] { return finished; }, 1.9));
  EXPECT_TRUE(player.WaitFor([&] { return finished; }, 0.2));

  // Just the store page and the short link were given an address, so this page has none and a
  // message appears instead.
  facade.OpenPage(&platform::Addresses::privacyPolicy);
  player.Wait(0.3);
  EXPECT_TRUE(Player::ShowsText(SimpleLocalization::GetText("page_not_set")));

  facade.uiManager->ShowPraisePanel();
  player.Wait(0.5);
  ASSERT_TRUE(player.Press("Rate"));
  EXPECT_THAT(device->Take(), ElementsAre("https://example.org/store"));
  EXPECT_THAT(TakeEvents(player), IsSupersetOf({"Show_210 r=1 u=30", "Click_210 r=1 u=30"}));
  EXPECT_FALSE(Player::Shown("pfb_PraisePanel"));
}

TEST(Services, TheFirstTimeServiceThatAnswersTellsTheTime) {
  FaultyServer server;
  // The three answers lie an hour apart, so the time told reveals which service was heard. The
  // zone in this one is not applied: 12:20:30.5 at -03:00 is told as 12:20:30.
  server.Replace("world", R"({"datetime": "2026-03-02T12:20:30.5-03:00", "utc_offset": "-03:00"})");
  server.Replace("sys", R"({"sysTime1": "20260302132030"})");
  server.Replace("stamp", R"({"data": {"t": "1772461230500"}})");
  Player player;
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  platform::Addresses& addresses = Services::Current().addresses;
  const auto ask = [&](std::string& address, const char* file) {
    // Addresses stay set from one question to the next, which shows the order of preference: "sys"
    // is told although "stamp" would answer, and "world" although both would.
    address = server.Url() + "/" + file;
    std::string told;
    NetTime::GetTime([&](bool ok, DateTime time) { told = ok ? time.ToString() : "no answer"; });
    // Network jobs are completed before each check. A failure also fills `told`, so an empty text
    // means that the callback has not run yet.
    player.WaitFor([&] { return Job::WaitForAll(Job::Kind::Network, 1), !told.empty(); });
    return told;
  };

  EXPECT_EQ(ask(addresses.worldTime, "missing"), "no answer");
  EXPECT_EQ(ask(addresses.timestamp, "stamp"), "2026-03-02 14:20:30");
  EXPECT_EQ(ask(addresses.sysTime, "sys"), "2026-03-02 13:20:30");
  EXPECT_EQ(ask(addresses.worldTime, "world"), "2026-03-02 12:20:30");
  // The offset comes from the first time told, 14:20:30; the two later answers, each an hour
  // earlier, would have moved it.
  EXPECT_EQ(NetTime::timeOffset.Hours(), 4) << "the first measurement stands";
  // Unlike a missing file, an answer in the wrong form ends the question: the other two addresses
  // are still set, yet neither is told.
  EXPECT_EQ(ask(addresses.worldTime, "sys"), "no answer");
  EXPECT_THAT(TakeEvents(player), Contains(StartsWith("NetTimeFailed r=wta+{")));
}

TEST(Services, PostedScoresAreOnTheLeaderboards) {
  Player player;
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  ASSERT_TRUE(player.ClosePopUps());
  // The lower score is posted first, so finding 4218 in the first row shows that rows do not
  // simply follow the order of posting.
  for (const int score : {1284, 4218})
    EventHandler::ExecuteEvent(EventConst::SendStageScore2Rank, 4, "Für Elise", score);
  EventHandler::ExecuteEvent(EventConst::PostCrown2Rank, 1414);
  player.Frame();

  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 4, "Für Elise");
  ASSERT_TRUE(player.Until("Row2", 1));
  EXPECT_EQ(Player::Shown("Row1")->Find("Score")->Get<Text>()->GetText(), "4218");
  // Crowns have a board of their own, so the stage's scores must be gone once it is shown.
  ASSERT_TRUE(player.Press("Arrows/Next"));
  player.Wait(0.3);
  EXPECT_TRUE(Player::ShowsText("1414") && !Player::ShowsText("4218"));
  player.Back();
  player.Frame();
  EXPECT_FALSE(Player::Shown("Leaderboards"));
}

}  // namespace
}  // namespace game
