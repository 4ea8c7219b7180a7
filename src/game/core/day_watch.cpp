/*
 * Watches the application gain and lose focus, and from that counts openings and new days and
 * resets daily values. Leaving stores the moment twice: in outFocusTime, to measure the absence,
 * and in the profile, for CountNewDay to compare on return. A timer that is set again on each
 * return covers a day that ends while the game is open.
 */
#include "game/core/day_watch.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr double kLongestPKAbsenceSeconds = 30;
constexpr double kNewOpeningAfterMinutes = 5;

bool StageRunning(const Facade& facade) {
  return facade.stageManager && facade.stageManager->Enabled();
}

// A PK stage does not pause; OnApplicationFocus checks the length of the absence on return
// instead.
bool PausesOnLeaving(const Facade& facade) {
  return facade.gameState == Facade::GameState::Play && StageRunning(facade) &&
         facade.stageManager->inited && !facade.stageManager->waitEndAnim && !StageManager::pkMode;
}

}  // namespace

std::optional<DateTime> StoredMoment(std::string_view ticks) {
  const auto moment = DateTime::ParseTicks(ticks);
  return moment == DateTime() ? std::nullopt : moment;
}

void DayWatch::OnApplicationFocus(bool focused) {
  Facade& facade = Game();
  // Measured before the branch below overwrites outFocusTime; it only has meaning on a return.
  const TimeSpan away = DateTime::Now() - outFocusTime;
  if (focused) {
    DayReset();
    if (StageManager::pkMode && StageRunning(facade) &&
        away.TotalSeconds() > kLongestPKAbsenceSeconds) {
      facade.ShowPKNetErrorPanel();
    }
  } else {
    outFocusTime = DateTime::Now();
  }
  // Until the Facade is ready, a focus change does no more than the steps above.
  if (!facade.inited) return;

  Log::Info("OnApplicationFocus {}", focused);
  if (!focused) {
    UpdateFinalLoginTime();
    if (PausesOnLeaving(facade)) facade.ShowPausePanelAndPasue();
    return;
  }
  if (CountNewDay()) facade.playerData->SetPopVIPPanel1Day(0);
  // Exactly five minutes is not enough, and nothing counts before b4OpenGameCount is set.
  if (b4OpenGameCount && away.TotalMinutes() > kNewOpeningAfterMinutes) {
    CountOpening();
    Log::Info("Save FinalLogTime:{}", DateTime::Now().ToString());
  }
}

void DayWatch::DayReset() {
  const DateTime now = DateTime::Now();
  if (now.DayOfYear() != targetdate.DayOfYear()) DayDataReset();
  // Each return would otherwise leave another timer running. The new delay uses targetdate after
  // any reset above has moved it: at 22:00:00 it is 7199 seconds.
  midnight_.Stop();
  midnight_ = Game().After(static_cast<float>((targetdate - now).TotalSeconds()),
                           [this] { DayDataReset(); });
}

void DayWatch::DayDataReset() {
  Profile().SetPopVIPPanel1Day(0);
  targetdate = EndOfToday();
}

void DayWatch::UpdateFinalLoginTime() { Profile().SetFinalLogTime(DateTime::Now().TicksText()); }

void DayWatch::CountOpening() {
  PlayerData& profile = Profile();
  const int count = profile.OpenGameCount();
  // Stops at the largest int, as adding one more would overflow.
  if (count < std::numeric_limits<int>::max()) profile.SetOpenGameCount(count + 1);
}

// Does not store the new login itself, so until UpdateFinalLoginTime runs, another call on the
// same day counts the day again.
bool DayWatch::CountNewDay() {
  PlayerData& profile = Profile();
  const auto lastLogin = StoredMoment(profile.FinalLogTime());
  // With no stored login there is no earlier day to compare, so a first launch is not a new day.
  if (!lastLogin || lastLogin->DayOfYear() == DateTime::Now().DayOfYear()) return false;
  profile.SetDayCount(profile.DayCount() + 1);
  profile.SetRewardCount4Day(0);
  profile.SetShouldShowVIPPanel(1);
  profile.SetTabInsCount(0);
  if (Facade::LogEnabled()) Log::Info("[AdsManager]reset reward count");
  return true;
}

}  // namespace game
