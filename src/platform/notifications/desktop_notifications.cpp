/*
 * Keeps reminders by id with the time they fall due, and delivers them when DeliverDue is polled.
 * Each delivery goes to the daemon, if there is one, and to onReceive in either case. Clicks come
 * in on the daemon's thread and are posted to the main thread before onClick fires.
 */
#include "platform/notifications/desktop_notifications.h"

#include "engine/task/job.h"
#include "platform/notifications/notification_daemon.h"

namespace platform {

using namespace engine;

namespace {

/// The first repetition after `now` of something that was due at or before it.
DateTime NextRepetition(DateTime due, TimeSpan every, DateTime now) {
  // The floor of one second prevents a division by zero. Due at 10:00, hourly, at 12:30: 2 whole
  // periods, plus 1, gives 13:00; at exactly 12:00 it is 13:00 too.
  const int64_t period = std::max(every.ticks, kTicksPerSecond);
  return due + TimeSpan{((now - due).ticks / period + 1) * period};
}

}  // namespace

DesktopNotifications::DesktopNotifications(bool useDaemon) {
  if (!useDaemon || !NotificationDaemon::Reachable()) return;
  daemon_ = std::make_unique<NotificationDaemon>([self = Handle(*this)](std::string eventId) {
    // The handle is tested only on the main thread, as this object may be gone by the time the
    // post runs.
    MainThread::Post([self, eventId] {
      if (self) self->onClick(eventId);
    });
  });
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::Schedule(Notification notification) {
  const DateTime now = DateTime::Now();
  DateTime due = now + notification.delay;
  // A daily hour that has passed means tomorrow's, not each time that the window loses focus.
  if (notification.repeatEvery && due < now) {
    due = NextRepetition(due, *notification.repeatEvery, now);
  }
  // Read before the notification is moved from.
  const int id = notification.id;
  pending_[id] = {std::move(notification), due};
}

void DesktopNotifications::ClearShown() {
  if (daemon_) daemon_->CloseAll();
}

void DesktopNotifications::DeliverDue() {
  if (pending_.empty()) return;
  const DateTime now = DateTime::Now();
  std::vector<Notification> arrived;
  for (auto& [id, pending] : pending_) {
    if (pending.due > now) continue;
    // Copied out first, because an onReceive listener may call Schedule or Cancel and change
    // pending_ during the loop.
    arrived.push_back(pending.notification);
    if (const auto every = pending.notification.repeatEvery) {
      pending.due = NextRepetition(pending.due, *every, now);
    }
  }
  // Repeating reminders have just moved past now, so this removes only those that come once.
  std::erase_if(pending_, [&](const auto& entry) { return entry.second.due <= now; });

  for (const Notification& notification : arrived) {
    if (daemon_) daemon_->Show(notification);
    onReceive(notification.eventId);
  }
}

}  // namespace platform
