#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/notifications/notifications.h"

namespace platform {

/// Shows notifications through libnotify. Its calls wait for D-Bus, so they are made on
/// a thread of its own. Without a daemon nothing happens.
class NotificationDaemon {
 public:
  /// Whether there is a bus to look for a daemon on.
  static bool Reachable();

  /// `onClick` gets the event id, on the other thread.
  explicit NotificationDaemon(std::function<void(std::string)> onClick);
  ~NotificationDaemon();

  void Show(Notification notification);
  void CloseAll();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
