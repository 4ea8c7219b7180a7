/*
 * Runs the daily reward from a sign-in count and the time of the last claim, both reached through
 * the functions given to Init, which must be called before anything else here. The count picks the
 * box, and a claim is open only while the count is below seven and the last claim lies on an
 * earlier day. RefreshUI derives every box and button from those two values, and the Equip
 * button's visibility then tells the claiming code whether a skin was just received. Once the week
 * is full, Show opens the wheel instead, at most once a day.
 */
#include "game/economy/sign_in/sign_in_manager.h"

#include "game/economy/calendar.h"
#include "game/economy/context.h"
#include "game/economy/sign_in/sign_in_reward.h"
#include "game/economy/widgets/widgets.h"
#include "platform/services.h"

namespace game {
namespace {

/// The last day after the sign-in week that was counted. It is not the sign-in time, because the
/// day's spin is free for as long as that lies on an earlier day.
const std::string kCountedDay = "sign_in_counted_day";

// Turns the count into a day from 1 to 7: 0 gives "1", 6 gives "7", and 7 wraps round to "1".
void ReportDay(PushEventType event, int count) {
  Report(event, {{"d", std::to_string(count % SignInManager::kDays + 1)}});
}

}  // namespace

void SignInManager::Init(std::function<int()> getCount, std::function<void(int)> setCount,
                         std::function<DateTime()> getTime, std::function<void(DateTime)> setTime) {
  // A negative stored count is read as 0. Without that, BoxOfDay would index with a negative
  // number, since -1 % 7 is -1 in C++.
  getSignCount = [getCount] { return std::max(getCount(), 0); };
  setSignCount = std::move(setCount);
  getFinalSignInTime = std::move(getTime);
  setFinalSignTime = std::move(setTime);
}

void SignInManager::OnStart() {
  // The doubled claim arrives as an event and not from a button, and goes through the same
  // ClaimOpen check as the plain one.
  EventHandler::RegisterEvent(EventConst::OnGetSignDoubleReward, *this,
                              [this] { OnSignSuccess(2); });
}

void SignInManager::Show() {
  Log::Info("SignInPanel Show");
  RefreshUI();
  if (getSignCount() >= kDays) return ShowWheelInstead();
  Owner().SetActive(true);
  ReportDay(PushEventType::ShowDailyReward, getSignCount());
}

void SignInManager::ShowWheelInstead() {
  platform::KeyValueStore& store = *platform::Services::Current().store;
  // With the seventh box claimed on a Monday, the first test ends any further Show that day. On
  // Tuesday the count goes from 7 to 8 and the wheel opens; a second Show on Tuesday is ended by
  // the second test, as the claim time still says Monday.
  if (!OnEarlierDay(getFinalSignInTime()) || store.GetInt(kCountedDay) == DayKey()) return;
  // Yesterday's panel may still be up, offering its skin.
  Hide();
  store.SetInt(kCountedDay, DayKey());
  setSignCount(getSignCount() + 1);
  Game().LotteryTimeReset();
  Game().ShowLotteryPanel();
}

void SignInManager::RefreshUI() {
  const int count = getSignCount();
  if (Facade::LogEnabled()) Log::Info("getSignCount：{}", count);
  const SignInReward& next = BoxOfDay(count);
  itemImage->sprite = next.itemIcon;
  // The preview sits on the double button, so it shows twice the first reward: a box of 100 reads
  // "x200".
  itemNum->SetText(fmt::format("x{}", 2 * next.RewardList.front().value));

  const bool open = ClaimOpen();
  // The upper bound matters once the wheel has taken over: the count is then 8 or more and no box
  // belongs to today.
  const bool claimedToday = count > 0 && count <= kDays && DayKey(getFinalSignInTime()) == DayKey();
  // The index of today's box, or -1 for none. With three boxes claimed and the fourth open, count
  // is 3 and so is today. Claiming raises the count to 4, and count - 1 keeps pointing at box 3.
  const int today = open ? count : claimedToday ? count - 1 : -1;
  for (int day = 0; day < std::ssize(rewardList); ++day) {
    rewardList[day]->ChangeState(day == today, day >= count);
  }

  // The skin is not offered doubled. Its day has one claim button, which gives way to Equip after
  // the claim.
  const bool skinDay = today >= 0 && BoxOfDay(today).HoldsSkin();
  SetShown(doubleBtn, open && !skinDay);
  SetShown(plainBtn, open && !skinDay);
  SetShown(reciveBtn, open && skinDay);
  SetShown(equipBtn, !open && skinDay);
}

void SignInManager::TryClaim() {
  // Equip is up only when today's skin has already been claimed, so there is nothing left to
  // claim.
  if (!equipBtn->Owner().ActiveSelf()) OnSignSuccess(1);
}

void SignInManager::OnSignSuccess(int mult) {
  // Keeps a second click, or an ad that ends after a plain claim, from paying out the same day
  // twice.
  if (!ClaimOpen()) return;
  const int count = getSignCount();
  BoxOfDay(count).GetReward(mult);
  setSignCount(count + 1);
  setFinalSignTime(DateTime::Now());
  // Must follow both setters, because the last line reads the Equip button that this call shows or
  // hides. After a skin the panel stays open so that it can be put on; after any other box it
  // closes.
  RefreshUI();
  ReportDay(PushEventType::ClickDailyReward, count + 1);
  if (!equipBtn->Owner().ActiveSelf()) Hide();
}

void SignInManager::Equip() {
  // The claim has already raised the count, so the box just opened is one back: count 7 means box
  // 6.
  BoxOfDay(getSignCount() - 1).EquipSkin();
  Hide();
}

bool SignInManager::ClaimOpen() const {
  return getSignCount() < kDays && OnEarlierDay(getFinalSignInTime());
}

// The remainder keeps the index valid after the week is over, when RefreshUI still asks for a box:
// count 7 gives box 0. rewardList must hold all seven boxes.
SignInReward& SignInManager::BoxOfDay(int count) const { return *rewardList[count % kDays]; }

}  // namespace game
