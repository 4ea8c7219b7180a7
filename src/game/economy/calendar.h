#pragma once

#include "game/prelude.h"

namespace game {

/// The day test of the daily rewards. Turning the clock back within a year starts no new day.
inline bool OnEarlierDay(DateTime time, DateTime now = DateTime::Now()) {
  return time.Year() < now.Year() || time.DayOfYear() < now.DayOfYear();
}

/// A number for the day that rises with the calendar: 2026002 on 2 January 2026.
inline int DayKey(DateTime time = DateTime::Now()) { return time.Year() * 1000 + time.DayOfYear(); }

}  // namespace game
