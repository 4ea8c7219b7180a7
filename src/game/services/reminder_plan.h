#pragma once

#include "game/prelude.h"

namespace game {

/// A reminder that comes at a fixed hour.
struct ReminderRule {
  int hour = 0;
  /// A game installed at this hour or later counts as a late install.
  int installHour = 0;
  /// On the install day the install's hour, not the clock, says whether it is today or tomorrow.
  bool followsInstall = false;
};

/// What to do about one reminder, in order.
struct ReminderPlan {
  enum class Kind { RewardOnce, RewardDaily, Music };
  struct Entry {
    Kind kind;
    TimeSpan delay;
    bool operator==(const Entry&) const = default;
  };

  bool cancelFirst = false;
  std::vector<Entry> entries;
};

/// Until the reminder's next hour. It is negative on an install day whose hour has passed.
TimeSpan ReminderDelay(const ReminderRule& rule, DateTime now, DateTime installTime);

/// `rewardTaken` is whether the day's offer has been shown already.
ReminderPlan PlanReminder(const ReminderRule& rule, DateTime now, DateTime installTime,
                          bool rewardTaken);

}  // namespace game
