/*
 * Keeps the three ends twice: as ticks in memory, which the checks and countdowns read, and as
 * text in the profile, which an extension starts from. An extension writes the profile first, then
 * the field, and only then tells the panels. The refill of hearts is tied in as well, since hearts
 * are not counted while their period runs.
 */
#include "game/economy/items/unlimited_periods.h"

#include "game/economy/context.h"
#include "game/economy/items/energy_reply.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/home/player_item_panel.h"

namespace game {
namespace {

bool Over(int64_t end) { return end < DateTime::Now().Ticks(); }

// Text that does not parse becomes the earliest date, so the later of the two is now. With 2 hours
// left, adding 24 gives an end 26 hours away; a period that ended yesterday gives 24.
DateTime Extended(const std::string& storedEnd, int64_t ticks, std::string_view logLabel) {
  const DateTime from = DateTime::ParseTicks(storedEnd).value_or(DateTime());
  const DateTime end = std::max(from, DateTime::Now()) + TimeSpan{ticks};
  Log::Info("{}{}", logLabel, end.ToString());
  return end;
}

// Hours are the whole total and do not wrap into days: 2 days and 3 hours give h = 51. When the
// period is over, the outputs are left as they were.
bool TimeLeft(int64_t end, int& h, int& m, int& s) {
  if (Over(end)) return true;
  const TimeSpan left = DateTime(end) - DateTime::Now();
  h = static_cast<int>(left.TotalHours());
  m = left.Minutes();
  s = left.Seconds();
  return false;
}

int64_t LongAgo() { return DateTime(2000, 1, 1).Ticks(); }

}  // namespace

bool UnlimitedPeriods::HeartIsExpiration() const {
  return !Game().IsVIP() && Over(ExpirationTime4Heart);
}

bool UnlimitedPeriods::ReviveIsExpiration() const { return Over(ExpirationTime4Revive); }
bool UnlimitedPeriods::AdIsExpiration() const { return Over(ExpirationTime4Ad); }

void UnlimitedPeriods::UpdateExpirationTime4Heart(int64_t addtick) {
  const DateTime end = Extended(Profile().ExpirationTime4Heart(), addtick, "Heart:");
  Profile().SetExpirationTime4Heart(end.TicksText());
  ExpirationTime4Heart = end.Ticks();
  Panels().playerItemPanel->ActiveEnergyUnlimitedIcon();
  // Hearts are not counted from here on. EnergyReply::Update wakes the refill once they are again.
  Game().energyReply->StopReply();
  Panels().BuyPlayerItem->ShowEnergyUnlimited(true);
}

void UnlimitedPeriods::UpdateExpirationTime4Revive(int64_t addtick) {
  const DateTime end = Extended(Profile().ExpirationTime4Revive(), addtick, "Revive:");
  Profile().SetExpirationTime4Revive(end.TicksText());
  ExpirationTime4Revive = end.Ticks();
  Panels().playerItemPanel->ActiveReviveUnlimitedIcon();
  Panels().BuyPlayerItem->ShowReviveUnlimited(true);
}

void UnlimitedPeriods::UpdateExpirationTime4Ad(int64_t addtick) {
  const DateTime end = Extended(Profile().ExpirationTime4Ad(), addtick, "Ad:");
  Profile().SetExpirationTime4Ad(end.TicksText());
  ExpirationTime4Ad = end.Ticks();
}

// Each benefit is extended from its own end, so the three may still end at different times.
void UnlimitedPeriods::UpdateItemPackageExpirationTime(TimeSpan duration) {
  UpdateExpirationTime4Heart(duration.ticks);
  UpdateExpirationTime4Revive(duration.ticks);
  UpdateExpirationTime4Ad(duration.ticks);
}

// Only the field moves back, so a later extension still counts from the stored end.
void UnlimitedPeriods::ResetExpirationTime4Heart() { ExpirationTime4Heart = LongAgo(); }
void UnlimitedPeriods::ResetExpirationTime4Revive() { ExpirationTime4Revive = LongAgo(); }

bool UnlimitedPeriods::GetHeartExpirationTimeCount(int& h, int& m, int& s) const {
  return TimeLeft(ExpirationTime4Heart, h, m, s);
}

bool UnlimitedPeriods::GetReviveExpirationTimeCount(int& h, int& m, int& s) const {
  return TimeLeft(ExpirationTime4Revive, h, m, s);
}

}  // namespace game
