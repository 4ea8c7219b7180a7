#pragma once

#include "game/prelude.h"

namespace game {

/// A moment as the profile keeps it. None for "0" and "", which mean "not yet", and for rubbish.
std::optional<DateTime> StoredMoment(std::string_view ticks);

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
  void CountOpening();
  /// Restarts the daily counters if the last login was on another day, and says whether it was.
  bool CountNewDay();

 private:
  static DateTime EndOfToday() { return DateTime::Now().Date().AddSeconds(86'399); }

  TaskHandle midnight_;
};

}  // namespace game
