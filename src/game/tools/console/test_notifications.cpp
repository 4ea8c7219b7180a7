/*
 * Schedules fixed sample notifications through the platform's service, so that their arrival can
 * be watched on a device. Each function fills in one or two and hands them to a shared sender.
 */
#include "game/tools/console/test_notifications.h"

#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

void Send(platform::Notification notification) {
  platform::Services::Current().notifications->Schedule(std::move(notification));
}

}  // namespace

void SendHeartTestNotification() {
  Send({.id = 123,
        .eventId = "HeartReply",
        .delay = TimeSpan::FromSeconds(1),
        .title = "Energy fully recovered!",
        .message = "Tap to play now",
        .alert = true});
}

void SendDailyRewardTestNotification() {
  Send({.id = 456,
        .eventId = "DailyReward",
        .title = "Exclusive login reward for you",
        .message = "Click to get now!"});
}

void SendMusicTestNotifications() {
  Send({.id = 234,
        .eventId = "Music",
        .title = "time_to_enjoy_the_music",
        .message = "tap_tap_tap"});
  // This has the same id as the one above but other text, so the service is given a repeated id.
  Send({.id = 234, .eventId = "Music", .title = "asd", .message = "asd"});
}

void SendRewardTestNotifications() {
  const platform::Notification reward{.eventId = "Reward",
                                      .title = "lucky_day",
                                      .message = "claim_your_rewards_now",
                                      .soundName = "boing"};
  platform::Notification once = reward, daily = reward;
  once.id = 345;
  // One day is both the wait of the single reward and the interval of the repeated one.
  daily.repeatEvery = once.delay = TimeSpan::FromDays(1);
  Send(once);
  Send(daily);
  // The event is pushed right after the scheduling, not when a reward notification arrives.
  PushEventButton::PushEvent(PushEventType::pushpop_loginreward,
                             {{"Reward", platform::Services::Current().device->Language()}});
}

}  // namespace game
