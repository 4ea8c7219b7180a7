/*
 * Passes notification clicks and arrivals on to the analytics. OnStart subscribes one handler to
 * each of the two signals, and both handlers log the id and call Report with their own pair of
 * event types, one for hearts and one for rewards.
 */
#include "game/services/android_callback.h"

#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Services;

// HeartReply is sent with the device's language, Music and Reward with the id itself as Type;
// another id sends nothing.
void Report(const std::string& eventId, PushEventType forHearts, PushEventType forRewards) {
  if (eventId == "HeartReply") {
    PushEventButton::PushEvent(forHearts, {{"HeartReply", Services::Current().device->Language()}});
  } else if (eventId == "Music" || eventId == "Reward") {
    PushEventButton::PushEvent(forRewards, {{"Type", eventId}});
  }
}

}  // namespace

void AndroidCallback::OnStart() {
  instance = *this;
  platform::Notifications& notifications = *Services::Current().notifications;
  notifications.onClick.Add(*this, &AndroidCallback::OnPushMsgClick);
  notifications.onReceive.Add(*this, &AndroidCallback::OnPushMsgReceive);
}

void AndroidCallback::OnPushMsgClick(const std::string& eventId) {
  Log::Info("[AndroidCallback-OnPushMsgClick]{}", eventId);
  Report(eventId, PushEventType::new_pushclick_heart, PushEventType::new_pushclick_loginreward);
}

void AndroidCallback::OnPushMsgReceive(const std::string& eventId) {
  Log::Info("[AndroidCallback-OnPushMsgReceive]{}", eventId);
  Report(eventId, PushEventType::new_pushpop_heart, PushEventType::new_pushpop_loginreward);
}

}  // namespace game
