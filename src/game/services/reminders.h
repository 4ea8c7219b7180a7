#pragma once

#include "game/prelude.h"

namespace game {

/// The Facade's part in scheduling the reminders that call the player back.
class Reminders {
 public:
  /// The morning's title and message, then the evening's.
  std::array<std::string, 4> TodayPushtext() const;

  /// The festival's morning and evening reminders.
  void ChristmasRewardPush1();
  void ChristmasRewardPush2();
  void DailyRewardPush();
  /// Schedules the hearts-full reminder, as for a player who is leaving.
  void CallPushEnergyLogic();

  /// Compares the day of the year only.
  bool IsInstallDay() const;
  /// The seconds until the hearts are full; -1 when too few are missing to be worth a reminder.
  int GetPushNotificationDelay() const;
};

}  // namespace game
