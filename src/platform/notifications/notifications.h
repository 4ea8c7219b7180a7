#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace platform {

struct Notification {
  int id = 0;
  /// Comes back when the notification arrives and when it is tapped.
  std::string eventId;
  engine::TimeSpan delay;
  std::optional<engine::TimeSpan> repeatEvery;
  std::string title;
  std::string message;
  /// Asks for attention with a sound, and on a phone with vibration and light.
  bool alert = false;
  std::string soundName;
};

/// Reminders that are shown outside the game's window.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Replaces the pending notification of the same id.
  virtual void Schedule(Notification notification) = 0;
  virtual void Cancel(int id) = 0;
  /// Takes down those that are on show.
  virtual void ClearShown() = 0;
  virtual bool Allowed() const = 0;

  /// Both give the event id, on the main thread.
  engine::Signal<const std::string&> onReceive;
  engine::Signal<const std::string&> onClick;
};

}  // namespace platform
