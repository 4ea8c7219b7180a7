/*
 * Reacts to the game losing and regaining focus. Leaving stores the pause time, plans the hearts
 * reminder and hands the daily ones to the Facade. Returning cancels what was planned, then
 * compares the stored pause time with the clock to decide whether a pop-up is due. What must
 * outlast a session is kept in the player data as tick texts, where "0" stands for no time.
 * OnFocus runs the hearts logic before the daily logic, and the clearing in between depends on
 * that order.
 */
#include "game/services/notification_test.h"

#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/localization/simple_localization.h"
#include "game/services/net_time.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr double kMinutesAwayToCheckTheClock = 3;
constexpr double kMinutesAwayForANewVisit = 5;
constexpr int kDaysAwayForAComeback = 7;

platform::Notifications& Notifications() { return *platform::Services::Current().notifications; }

// Text that is not a tick count becomes a default DateTime instead of an error.
DateTime Moment(const std::string& ticks) {
  return DateTime::ParseTicks(ticks).value_or(DateTime());
}

// The calendar day counts, not the time elapsed: 23:59 and 00:01 are different days, though two
// minutes apart.
bool OnAnotherDay(DateTime a, DateTime b) { return a.DayOfYear() != b.DayOfYear(); }

// The second test keeps a stored moment that lies ahead of the clock, as after the clock was set
// back, from counting as an earlier day.
bool OnAnEarlierDay(DateTime moment, DateTime now) {
  return OnAnotherDay(moment, now) && moment < now;
}

bool InMenuScene() { return Scenes::ActiveName() == kMenuScene; }

void LogVerbose(std::string_view line) {
  if (Facade::LogEnabled()) Log::Info("{}", line);
}

// On leaving, EnergyPushLogic has just scheduled the hearts reminder when this runs, so
// EnergyPushID must stay out of the list or that reminder would be lost.
void ClearAllButTheHearts() {
  using Ids = NotificationTest;
  Log::Info("[LNPush]clear push");
  Notifications().ClearShown();
  for (const int id : {Ids::WelcomePushID, Ids::MusicPushID, Ids::UniversalPushID, Ids::Christmas1,
                       Ids::Christmas2, Ids::Christmas3, Ids::Christmas4}) {
    Notifications().Cancel(id);
  }
}

}  // namespace

void NotificationTest::ClearNotifications() {
  ClearAllButTheHearts();
  Stop(EnergyPushID);
}

void NotificationTest::Stop(int id) { Notifications().Cancel(id); }

void NotificationTest::PushEnergyReply(int seconds) {
  Notifications().Schedule({.id = EnergyPushID,
                            .eventId = "HeartReply",
                            .delay = TimeSpan::FromSeconds(seconds),
                            .title = SimpleLocalization::GetText("Energy fully recovered!"),
                            .message = SimpleLocalization::GetText("Tap to play now"),
                            .alert = true,
                            .soundName = "boing"});
  Log::Info("出现满心push");
  Log::Info("push energy reply :{}", DateTime::Now().AddSeconds(seconds).ToString());
}

void NotificationTest::ShowCloudMessage(const std::string& title, const std::string& msg) {
  Log::Info("ShowCloudMessage");
  Notifications().Schedule({.id = CloudMessage,
                            .eventId = "Cloud",
                            .title = title,
                            .message = msg,
                            .alert = true,
                            .soundName = "boing"});
}

// Two stamps limit the hearts reminder to one a day: the expected time of a scheduled one, and the
// time of the last one that came due. Leaving at 10:00 with a delay of 3600 seconds expects 11:00.
// A return at 10:30 drops the expectation, so the next leave may schedule again. A return at 11:30
// records 11:00 as finished, and later leaves that day schedule nothing.
void NotificationTest::EnergyPushLogic(bool focus, DateTime now) {
  Log::Info("Focus : {}", focus ? "True" : "False");
  PlayerData& player = *playerData;
  // Starting from the install time makes the install day count as a day that has had its reminder.
  if (player.EnergyPushFinishTime() == "0") player.SetEnergyPushFinishTime(player.InstallTime());
  const bool noneToday = OnAnotherDay(Moment(player.EnergyPushFinishTime()), now);

  if (focus) {
    const std::string due = player.EnergyExpectPushFinishTime();
    if (due == "0") return;
    if (noneToday && now > Moment(due)) {
      player.SetEnergyPushFinishTime(due);
      Log::Info("上一次的满心push 成功");
    }
  } else if (const int delay = Game().GetPushNotificationDelay(); delay != -1 && noneToday) {
    // The return below keeps this stamp; falling through would reset it to "0".
    player.SetEnergyExpectPushFinishTime(now.AddSeconds(delay).TicksText());
    return PushEnergyReply(delay);
  } else {
    Log::Info("break energyPush");
  }
  player.SetEnergyExpectPushFinishTime("0");
}

void NotificationTest::OnFocus(bool focus) {
  if (focus) ClearNotifications();
  Facade& facade = Game();
  if (!playerData || !facade.inited) return;

  const DateTime now = DateTime::Now();
  const DateTime paused = Moment(playerData->PauseTimes());
  // The absolute value makes a clock that was set back count as time away too: paused at 12:00 and
  // back at 11:50 gives 10 minutes.
  const double minutesAway = std::abs((now - paused).TotalMinutes());
  if (focus && OnAnotherDay(paused, now)) {
    playerData->Setpushheartcount1day(0);
    playerData->Setpushlogincount1day(0);
  }
  if (focus && minutesAway >= kMinutesAwayToCheckTheClock) NetTime::Instance();
  // The old pause time was read above, so this new stamp does not affect the minutes used below.
  if (!focus) playerData->SetPauseTimes(now.TicksText());

  LogVerbose("CheckEnergyPushPush");
  EnergyPushLogic(focus, now);
  LogVerbose("EnergyPushFinish");
  LogVerbose("CallPushWelcomeLogic");
  // Leaving passes every time, because the return cancelled the daily reminder and it must be
  // planned again. A return passes after more than five minutes or on a new day: 12:00 to 12:04 is
  // skipped, 23:59 to 00:01 is not.
  if (!focus || minutesAway > kMinutesAwayForANewVisit || OnAnotherDay(paused, now)) {
    if ((now - Moment(playerData->FinalLogTime())).Days() > kDaysAwayForAComeback) {
      facade.oldUserComeBack = true;
    }
    DailyRewardLogic(focus, now, false);
  }
  LogVerbose("CallPushWelcomeLogicFinish");
}

void NotificationTest::DailyRewardLogic(bool focus, DateTime now, bool first) {
  Facade& facade = Game();
  focus ? ClearNotifications() : ClearAllButTheHearts();
  facade.LotteryTimeReset();
  LogVerbose("PushWelcomeLogic");

  // One branch runs per call, and the sign-in offer goes before the welcome reward.
  if (!focus) {
    facade.DailyRewardPush();
  } else if (OnAnEarlierDay(facade.finalSignInTime(), now)) {
    OfferSignIn(now, first);
  } else if (!OnAnEarlierDay(Moment(playerData->FinalWelcomeDiamondDateTime()), now)) {
    Log::Info("sign true. diamond true");
  } else if (!InMenuScene()) {
    facade.showWelcomeBackPanelOnMenuSceneLoaded = true;
  } else if (facade.WelcomeBackPanelShowAble()) {
    facade.AddPopoutWelcomePanel();
  }
}

void NotificationTest::OfferSignIn(DateTime now, bool first) {
  Facade& facade = Game();
  if (playerData->MainToppop() == 0 && InMenu() && !first && facade.ISFest_Open()) {
    facade.ShowtoppopPanel();
    facade.showSignPanelOnMenuSceneLoaded = true;
  }
  // The stamp is written whether the panel is shown now or put off.
  playerData->SetFinalSignPushDateTime(now.TicksText());

  if (!first && InMenuScene()) {
    if (facade.oldUserComeBack) {
      facade.ShowOldUserComeBackPanel();
      facade.oldUserComeBack = false;
    } else if (facade.VIPPanelShowAble() && playerData->ShouldShowVIPPanel() == 1) {
      facade.PopVIPPanel();
    } else {
      // Returning here leaves the flag below unset, even when the panel could not be shown.
      if (facade.SignPanelShowAble()) facade.AddPopoutDailyRewardPanel();
      return;
    }
  }
  // Something else has the screen now, so the sign-in waits for the next arrival in the menu.
  facade.showSignPanelOnMenuSceneLoaded = true;
}

}  // namespace game
