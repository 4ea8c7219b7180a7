/*
 * Turns reminder plans into device notifications. The public methods pick the texts and the rule,
 * and Schedule asks PlanReminder what to do and carries it out, cancelling first and adding after.
 * The texts come from the festival table when it has an entry for the day, otherwise from the
 * generic music lines. The hearts reminder takes another way, through NotificationTest, which uses
 * the delay worked out here.
 */
#include "game/services/reminders.h"

#include "game/core/shortcuts.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"
#include "game/economy/items/energy_reply.h"
#include "game/localization/simple_localization.h"
#include "game/services/notification_test.h"
#include "game/services/push_config.h"
#include "game/services/reminder_plan.h"
#include "platform/services.h"

namespace game {
namespace {

using Kind = ReminderPlan::Kind;
using platform::Services;

constexpr ReminderRule kMorning{.hour = 9, .installHour = 9};
constexpr ReminderRule kEvening{.hour = 20, .installHour = 14};
// Seen on the install day, a game installed at 10 is planned for 18:00 that day, and one installed
// at 15 for 18:00 the next day.
constexpr ReminderRule kDaily{.hour = 18, .installHour = 14, .followsInstall = true};
// With 9 hearts a reminder is still planned; with 10 it is not.
constexpr int kMostHeartsToRemind = 9;

struct Words {
  std::string title;
  std::string message;
};

Words Localized(std::string_view titleKey, std::string_view messageKey) {
  return {SimpleLocalization::GetText(titleKey), SimpleLocalization::GetText(messageKey)};
}

Words MusicWords() { return Localized("time_to_enjoy_the_music", "tap_tap_tap"); }

void Schedule(const ReminderRule& rule, int id, const Words& reward, const Words& music,
              std::initializer_list<int> replaces) {
  const Facade& facade = Game();
  // A nonzero UniversalPush stands for a reward already taken.
  const ReminderPlan plan = PlanReminder(rule, DateTime::Now(), facade.InstallTime,
                                         facade.playerData->UniversalPush() != 0);
  // Cancelling must come before the loop, because the callers' lists include the very id that is
  // scheduled below.
  if (plan.cancelFirst) std::ranges::for_each(replaces, NotificationTest::Stop);
  for (const auto& [kind, delay] : plan.entries) {
    const Words& words = kind == Kind::Music ? music : reward;
    platform::Notification notification{.id = id,
                                        .eventId = kind == Kind::Music ? "Music" : "Reward",
                                        .delay = delay,
                                        .title = words.title,
                                        .message = words.message};
    if (kind == Kind::RewardOnce) notification.soundName = "boing";
    // The delay sets the first showing, and the reminder then comes back every day.
    if (kind == Kind::RewardDaily) notification.repeatEvery = TimeSpan::FromDays(1);
    Services::Current().notifications->Schedule(std::move(notification));
  }
}

}  // namespace

std::array<std::string, 4> Reminders::TodayPushtext() const {
  const Facade& facade = Game();
  std::string language = facade.playerData->Language();
  // The language stored for the player goes first; the device's is used when none is stored.
  if (language.empty()) language = Services::Current().device->Language();
  const Push* push =
      facade.pushConfig ? facade.pushConfig->ForDay(language, DateTime::Now().Day()) : nullptr;
  // Without a table or an entry for today, morning and evening share the same generic text.
  if (push) return {push->amtitle, push->ammessage, push->pmtitle, push->pmmessage};
  const Words generic = MusicWords();
  return {generic.title, generic.message, generic.title, generic.message};
}

void Reminders::ChristmasRewardPush1() {
  const auto texts = TodayPushtext();
  // Both kinds get the same words, so for the festival the plan's kind changes the event id, the
  // sound and the repeat, but not the text.
  const Words words{texts[0], texts[1]};
  Schedule(kMorning, NotificationTest::Christmas1, words, words, {NotificationTest::Christmas1});
}

void Reminders::ChristmasRewardPush2() {
  const auto texts = TodayPushtext();
  const Words words{texts[2], texts[3]};
  Schedule(kEvening, NotificationTest::Christmas2, words, words, {NotificationTest::Christmas2});
}

void Reminders::DailyRewardPush() {
  const DateTime now = DateTime::Now();
  // This delay is for the log; Schedule reads the clock again and works out its own.
  const TimeSpan delay = ReminderDelay(kDaily, now, Game().InstallTime);
  Log::Info(
      "[LNPush]Now TimeOf Day：{}\n[LNPush]Target TimeOfDay:{}\n[LNPush]Delay PushTime:{:.0f} s"
      "\n[LNPush]push Welcome Back:  {}",
      now.ToString(), now.Date().AddHours(kDaily.hour).ToString(), delay.TotalSeconds(),
      (now + delay).ToString());
  // The music variant is scheduled under UniversalPushID too, and a reminder under MusicPushID is
  // cancelled along with it.
  Schedule(kDaily, NotificationTest::UniversalPushID,
           Localized("lucky_day", "claim_your_rewards_now"), MusicWords(),
           {NotificationTest::UniversalPushID, NotificationTest::MusicPushID});
}

void Reminders::CallPushEnergyLogic() {
  // Passing false takes the leaving branch, so the limit of one reminder a day holds here as well.
  Game().notiftcation->EnergyPushLogic(false, DateTime::Now());
}

bool Reminders::IsInstallDay() const {
  return Game().InstallTime.DayOfYear() == DateTime::Now().DayOfYear();
}

int Reminders::GetPushNotificationDelay() const {
  const int hearts = Profile().Energy();
  // EnergyPushLogic tests for this -1. Otherwise each missing heart counts a full interval, and
  // time already run towards the next heart is not taken off.
  return hearts > kMostHeartsToRemind
             ? -1
             : (AppConst::MaxHeartNum - hearts) * EnergyReply::replyInterval;
}

}  // namespace game
