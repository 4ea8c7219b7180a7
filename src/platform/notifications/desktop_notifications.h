#pragma once

#include <map>
#include <memory>

#include "platform/notifications/notifications.h"

namespace platform {

class NotificationDaemon;

/// Keeps the reminders by id, and shows those that fall due while the game is running.
class DesktopNotifications final : public Notifications, public engine::Tracked {
 public:
  struct Pending {
    Notification notification;
    engine::DateTime due;
  };

  /// Without `useDaemon` they arrive unseen.
  explicit DesktopNotifications(bool useDaemon);
  ~DesktopNotifications() override;

  void Schedule(Notification notification) override;
  void Cancel(int id) override { pending_.erase(id); }
  void ClearShown() override;
  bool Allowed() const override { return daemon_ != nullptr; }

  /// Once a frame.
  void DeliverDue();
  const std::map<int, Pending>& AllPending() const { return pending_; }

 private:
  std::map<int, Pending> pending_;
  std::unique_ptr<NotificationDaemon> daemon_;
};

}  // namespace platform
