#pragma once

#include "game/prelude.h"

namespace game {

/// Notices the player leaving and coming back, and the days that pass meanwhile.
class DayWatch {
 public:
  /// The last second of the day of the last reset.
  DateTime targetdate = EndOfToday();
  DateTime outFocusTime = DateTime::Now();
  /// From the first menu on, a return after a while counts as an opening.
  bool b4OpenGameCount = false;

  void OnApplicationFocus(bool focused);
  void DayReset();
  void DayDataReset();
  void UpdateFinalLoginTime();
  /// Restarts the daily counters if the last login was on another day, and says whether it was.
  bool CountNewDay();

 private:
  static DateTime EndOfToday() { return DateTime::Now().Date().AddSeconds(86'399); }

  TaskHandle midnight_;
};

}  // namespace game
