/*
 * Holds the wheel's rules: which prize group a spin uses, how many spins were made today, and what
 * a new day resets. Counts and times live in the player's profile, while drawing and turning are
 * left to `LotteryPanel`. `ShowLotteryPanel` makes the tables usable, fills the slots and offers
 * the next spin; `Lottery` makes that spin. `LotteryTimeReset` is called often, also from the home
 * button's update, and acts when the stored time lies on an earlier day.
 */
#include "game/economy/wheel/lucky_wheel.h"

#include "game/economy/calendar.h"
#include "game/economy/context.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/festival/festival_store.h"
#include "game/economy/packaged_table.h"
#include "game/economy/wheel/get_gift_panel.h"
#include "game/economy/wheel/lottery_config.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/economy/wheel/unreceived_prize.h"
#include "game/economy/widgets/widgets.h"
#include "game/home/scroll/top_tip_helper.h"

namespace game {
namespace {

/// The sign-in count from which the wheel is the daily reward.
constexpr int kFirstWheelDay = 8;

LotteryPanel& Wheel() { return *Panels().lotteryPanel; }

DayCycle Today() { return Game().lotteryCycleConfig->AfterSignIns(Profile().SignInCount()); }

/// The two tables are downloaded apart, so only here can it be seen whether they fit together.
void MakeTablesUsable(LuckyWheel& wheel) {
  const auto checked = wheel.lotteryConfig && wheel.lotteryCycleConfig
                           ? CheckWheelTables(*wheel.lotteryConfig, *wheel.lotteryCycleConfig)
                           : Failure{"one is missing"};
  // When the check fails both tables are replaced, even if just one is at fault, since the group
  // numbers in one must exist in the other.
  if (checked) return;
  Log::Warning("Using the wheel's packaged tables: {}", checked.Reason());
  wheel.SetLotteryConfig(PackagedTable<LotteryConfig>(LotteryConfig::kFileName));
  wheel.SetLotteryCycleConfig(PackagedTable<LotteryCycleConfig>(LotteryCycleConfig::kFileName));
}

void StartFestivalDay() {
  Profile().SetMainToppop(0);
  DayTaskStoreData::Reset();
  Panels().mDailyTaskPanel->Initdatas();
  GiftStoreData::Reset();
  Panels().mBuyGiftPanel->Initdatas();
  HomeList().ShowUpdate();
}

void PutFestivalAway() {
  HomeList().ShowUpdate();
  EventHandler::ExecuteEvent(EventConst::Cancelsnowui);
  // This runs on each new day without a festival, so the festival skins are locked again each
  // time.
  for (const int skin : SkinConfig::kFestivalSkins) Game().LockSkin(std::to_string(skin));
  if (TopTipHelper::instance) TopTipHelper::instance->OnorOff(false);
}

}  // namespace

void LuckyWheel::SetLotteryConfig(LotteryConfig config) {
  // A new object takes the old one's place. Pointers and spans into the old table stay valid just
  // as long as something still shares it.
  lotteryConfig = std::make_shared<LotteryConfig>(std::move(config));
}

void LuckyWheel::SetLotteryCycleConfig(LotteryCycleConfig config) {
  lotteryCycleConfig = std::make_shared<LotteryCycleConfig>(std::move(config));
}

// These three give a group number counted from 1, or 0 when the cycle has no row for the day.
int LuckyWheel::SetLotteryFirstDayCycle() const { return Today().firsttime; }
int LuckyWheel::SetLotterySecondDayCycle() const { return Today().secondtime; }
int LuckyWheel::SetLotteryThirdDayCycle() const { return Today().thirdtime; }

const Lottery* LuckyWheel::GetGift(int t, int number) const {
  const auto slot = lotteryConfig->SlotOfDraw(t, number);
  return slot ? &lotteryConfig->Group(number)[*slot] : nullptr;
}

const Lottery* LuckyWheel::Gift(int id) const { return (*lotteryConfig)[id]; }
const Lottery* LuckyWheel::GMLottery(int id) const { return Gift(id); }

int LuckyWheel::GetLotteryCount1Day() const { return Profile().LotteryCounr1Day(); }
int LuckyWheel::GetSignInCount() const { return Profile().SignInCount(); }
void LuckyWheel::LotteryCountUp() { Profile().SetLotteryCounr1Day(GetLotteryCount1Day() + 1); }

bool LuckyWheel::IsDailyReward() const { return GetSignInCount() >= kFirstWheelDay; }

void LuckyWheel::InitGifts() {
  MakeTablesUsable(*this);
  const DayCycle day = Today();
  // The third group stands twice because the count can be 3: after the last spin the wheel goes on
  // showing that group.
  const int groups[] = {day.firsttime, day.secondtime, day.thirdtime, day.thirdtime};
  const int spins = GetLotteryCount1Day();
  // Keeps a count outside 0 to 3 from reading past the array; the slots then stay as they are.
  if (spins >= 0 && spins <= kSpinsPerDay) ChanggeLotteryPercent(groups[spins]);
}

void LuckyWheel::ChanggeLotteryPercent(int number) { Wheel().IniteLottery(*lotteryConfig, number); }

void LuckyWheel::Lottery() {
  if (Wheel().Busy()) return;
  // Comes before the count is read, so that the first spin after midnight is not taken for
  // yesterday's next one.
  LotteryTimeReset();
  switch (GetLotteryCount1Day()) {
    case 0: return Wheel().FirstLottery();
    case 1: return Wheel().SecondLottery();
    case 2: return Wheel().ThirdLottery();
    default: break;
  }
}

void LuckyWheel::OpenLotteryAndRotate() { Wheel().Rotaty(); }

// The 0 reaches nothing but the group label, as the prize comes from row `id`.
void LuckyWheel::GMTOLottery(int id) { Wheel().RotateLottery(0, id); }

void LuckyWheel::ShowLotteryPanel(bool) {
  LotteryPanel& wheel = Wheel();
  // Filling the slots again would destroy the displays of a wheel that is still turning.
  if (wheel.Busy()) return;
  Report(PushEventType::ShowLotteryPanel);
  // Must come first, as it swaps in the packaged tables if the loaded ones do not fit.
  InitGifts();
  wheel.ShowLotteryPanelUI();
  Panels().lottery2Panel->SetActive(false);
  wheel.Owner().SetActive(true);
  wheel.Bingo->SetActive(false);
  wheel.giftparents->SetLocalAngle(0);

  const int spins = GetLotteryCount1Day();
  if (spins >= kSpinsPerDay) {
    // This and the two calls below replace the button chosen by `ShowLotteryPanelUI`.
    wheel.NoLotteryCount();
  } else if (SignInWeekOver() && OnEarlierDay(Game().finalSignInTime())) {
    // The overload decides the price of the first spin: given a number it offers the free one,
    // given text the one for an ad.
    wheel.ShowLotteries(spins);
  } else {
    wheel.ShowLotteries(std::to_string(spins));
  }
}

void LuckyWheel::closeLotterry() {
  Panels().lottery2Panel->SetActive(true);
  CloseLotteryPanel();
}

void LuckyWheel::CloseLotteryPanel() {
  // While spins are left the wheel stays open for the next one.
  if (GetLotteryCount1Day() >= kSpinsPerDay) Wheel().close();
}

void LuckyWheel::ShowGiftPanel(const game::Lottery& prize) {
  SetShown(Panels().getGiftPanel, true);
  Panels().getGiftPanel->Show(prize);
}

void LuckyWheel::LottertyTripleReward() { Panels().getGiftPanel->ReceiveReward(3); }

void LuckyWheel::PayUnreceivedPrize() { UnreceivedPrize::PayOwed(); }

void LuckyWheel::LotteryTimeReset() {
  PlayerData& profile = Profile();
  const auto last = DateTime::ParseTicks(profile.LotteryTime());
  // A stored time that is absent or unreadable does not count as a new day.
  if (Game().IsFirstOpenGame() || !last || !OnEarlierDay(*last)) return;

  // Cleared before the panel is shown below, which picks its group and its button by this count.
  profile.SetLotteryCounr1Day(0);
  profile.SetLottertRed(1);
  profile.SetWelcome(0);
  profile.SetUniversalPush(0);
  // Without this the stored time would stay on the earlier day, and the next call would reset
  // everything again.
  profile.SetLotteryTime(DateTime::Now().TicksText());
  if (IsDailyReward()) ShowLotteryPanel();
  Game().ISFest_Open() ? StartFestivalDay() : PutFestivalAway();
}

}  // namespace game
