/*
 * Works out when a reminder is due and of which kind, from the given times alone and without
 * scheduling anything. PlanReminder picks the entries and takes its delay from ReminderDelay.
 */
#include "game/services/reminder_plan.h"

namespace game {

TimeSpan ReminderDelay(const ReminderRule& rule, DateTime now, DateTime installTime) {
  const bool byInstall = rule.followsInstall && installTime.DayOfYear() == now.DayOfYear();
  const bool today = byInstall ? installTime.Hour() < rule.installHour : now.Hour() < rule.hour;
  // With the hour at 18, 17:30 gives half an hour; 18:30 moves to the next day and gives 23.5
  // hours.
  return now.Date().AddHours(rule.hour).AddDays(today ? 0 : 1) - now;
}

ReminderPlan PlanReminder(const ReminderRule& rule, DateTime now, DateTime installTime,
                          bool rewardTaken) {
  using enum ReminderPlan::Kind;
  const bool installDay = installTime.DayOfYear() == now.DayOfYear();
  const bool lateInstall = installDay && installTime.Hour() >= rule.installHour;
  const bool beforeTheHour = now.Hour() < rule.hour;
  const TimeSpan delay = ReminderDelay(rule, now, installTime);
  const TimeSpan untilTheHour = now.Date().AddHours(rule.hour) - now;

  if (rewardTaken) {
    if (!beforeTheHour) return {true, {{RewardDaily, delay}}};
    // The hour is still to come today, so the entry is aimed at it directly, without the
    // install-day rule.
    return {false, {{lateInstall ? RewardDaily : Music, untilTheHour}}};
  }
  if (!lateInstall) return {!installDay, {{RewardDaily, delay}}};
  return {false, {{RewardOnce, delay}, {RewardDaily, beforeTheHour ? untilTheHour : delay}}};
}

}  // namespace game
