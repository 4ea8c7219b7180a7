/*
 * Runs the wheel on screen, from the choice of a spin button to the handing over of the prize. A
 * spin draws a number, finds its slot, and passes through `StartTurn`, which records the prize as
 * owed and sets `busy_`. `Update` then turns the wheel until the time is up, and `ShowGift` opens
 * the gift panel after a pause. `busy_` stays set until that panel calls `OnPrizeReceived`, and
 * blocks other spins until then. `isrotate` covers just the turning itself.
 */
#include "game/economy/wheel/lottery_panel.h"

#include "game/economy/calendar.h"
#include "game/economy/context.h"
#include "game/economy/wheel/lottery_ui.h"
#include "game/economy/wheel/unreceived_prize.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

constexpr float kFullTurns = 5;
/// The pointer is at the top.
constexpr float kPointerAngle = 90;
constexpr float kHandOverSeconds = 1.2f;
constexpr float kDayWatchSeconds = 5;

int SpinsMade() { return Game().GetLotteryCount1Day(); }

}  // namespace

void LotteryPanel::close() {
  Owner().SetActive(false);
  Bingo->SetActive(false);
}

void LotteryPanel::ShowLotteryPanelUI() {
  const int spins = SpinsMade();
  const bool firstIsFree = Game().SignInWeekOver();
  // The second and third spins cost an ad, and so does the first unless it is free.
  if (spins < LuckyWheel::kSpinsPerDay && (spins > 0 || !firstIsFree)) ReportAdOnOffer("lottery");
  OfferSpin(SpinButton(spins, firstIsFree));
  SetShown(CloseButton, true);
}

void LotteryPanel::ShowLotteries(int numbers) {
  OfferSpin(SpinButton(numbers, true));
  // Follows `OfferSpin`, which hides all the tags.
  ShowOnly(lotterys, numbers);
}

void LotteryPanel::ShowLotteries(const std::string& number) {
  // Text that is no number becomes -1, for which `SpinButton` gives no button.
  OfferSpin(SpinButton(ParseInt(number).value_or(-1), false));
}

void LotteryPanel::NoLotteryCount() {
  OfferSpin(nullptr);
  Bingo->SetActive(false);
  SetShown(CloseButton, true);
}

Handle<Button> LotteryPanel::SpinButton(int spinsMade, bool firstIsFree) const {
  switch (spinsMade) {
    case 0: return firstIsFree ? Receive : First;
    case 1: return Second;
    case 2: return Third;
    default: return nullptr;
  }
}

void LotteryPanel::OfferSpin(Handle<Button> button) {
  for (const auto& each : {Receive, First, Second, Third}) {
    SetShown(each, each == button);
    each->SetInteractable(!busy_);
  }
  SetShown(nocount, !button);
  nocouline->SetActive(!button);
  spinsLeft->SetActive(static_cast<bool>(button));
  ShowOnly(lotterys, -1);
}

void LotteryPanel::FirstLottery() {
  // Checked here as well as in `MakeSpin`, or a press during a spin would still stamp the sign-in
  // time.
  if (busy_) return;
  if (Game().IsDailyReward()) Game().SetFinalSignInTime(DateTime::Now());
  MakeSpin(Game().SetLotteryFirstDayCycle());
}

void LotteryPanel::SecondLottery() { MakeSpin(Game().SetLotterySecondDayCycle()); }

void LotteryPanel::ThirdLottery() { MakeSpin(Game().SetLotteryThirdDayCycle()); }

void LotteryPanel::MakeSpin(int group) {
  if (busy_) return;
  // Runs before the count goes up, so that the ad is reported for the spin being made. `StartTurn`
  // in turn relies on the raised count to offer the next button.
  ShowLotteryPanelUI();
  Game().LotteryCountUp();
  RotateLottery(group);
}

void LotteryPanel::Rotaty() {
  if (busy_) return;
  // A new day clears the count, so this must come before the count is tested.
  Game().LotteryTimeReset();
  if (SpinsMade() >= LuckyWheel::kSpinsPerDay) return;
  Game().ShowLotteryPanel();
  Game().Lottery();
}

void LotteryPanel::RotateLottery(int newnumber) {
  const LotteryConfig& table = *Game().lotteryConfig;
  value = Random::Range(0, LotteryConfig::kDraws);
  const auto slot = table.SlotOfDraw(value, newnumber);
  if (!slot) return Log::Error("Prize group {} has nothing for the draw {}", newnumber, value);
  // The slots are rebuilt from the group that was drawn on, so that `id` points at the prize on
  // show.
  IniteLottery(table, newnumber);
  percent->SetText(std::to_string(value));
  id = *slot;
  getlottery = table.Group(newnumber)[id];
  StartTurn(newnumber);
}

void LotteryPanel::RotateLottery(int newnumber, int values) {
  if (busy_) return;
  const Lottery* prize = Game().GMLottery(values);
  if (!prize) return Log::Warning("The wheel has no prize {}", values);
  getlottery = *prize;
  for (int slot = 0; slot < std::ssize(giftUIs); ++slot) {
    // Rows are matched by picture, and if several slots share it the last one is taken.
    if (giftUIs[slot]->lottery.nameid == prize->nameid) id = slot;
  }
  StartTurn(newnumber);
}

void LotteryPanel::StartTurn(int group) {
  // Owed with the same frame's writes that count the spin.
  UnreceivedPrize::Owe(getlottery);
  // Set before `OfferSpin`, which reads it to disable the buttons.
  busy_ = true;
  isrotate = false;
  Owner().SetActive(true);
  OfferSpin(SpinButton(SpinsMade(), false));
  SetShown(CloseButton, false);
  Bingo->SetActive(false);
  day->SetText(fmt::format("概率组{}", group));

  const DateTime now = DateTime::Now();
  const DateTime last = DateTime::ParseTicks(Profile().LotteryTime()).value_or(now);
  // If the last spin was on day 200 and the clock now says day 199 of the same year, the later
  // time is kept. A step from December into January is not taken for this, because the year has
  // grown.
  const bool clockTurnedBack = last.Year() >= now.Year() && last.DayOfYear() > now.DayOfYear();
  if (!clockTurnedBack) Profile().SetLotteryTime(now.TicksText());

  startTurnTargetAngle = kSlotAngles[id];
  // Slot 2 lies at 22.5, so the target is 90 - 22.5 - 1800 = -1732.5. That equals 67.5 after five
  // full turns, and 67.5 + 22.5 puts the slot at 90, under the pointer.
  turnTargetAngle = kPointerAngle - kSlotAngles[id] - kFullTurns * 360;
  turnTimeCount = 0;

  const int spins = SpinsMade();
  // The count already includes this spin, so the day's first spin is 1 here.
  const bool free = Game().IsDailyReward() && spins == 1;
  Report(PushEventType::lottery, {{"spin", free ? "Free" : fmt::format("ad{}", spins)}});
  Report(PushEventType::lottery,
         {{"r", fmt::format("{} {} {}", Game().GetSignInCount(), spins, id)}});
  if (Facade::LogEnabled()) Log::Warning("抽到了{}", id);
}

void LotteryPanel::IniteLottery(const LotteryConfig& lotteryConfig, int newnumber) {
  for (const auto& display : std::exchange(giftUIs, {})) display->Owner().DestroyNow();
  for (const Lottery& prize : lotteryConfig.Group(newnumber)) {
    // The list was emptied above, so its size is the index of the next slot to fill.
    Object* slot = giftparents->Child(static_cast<int>(giftUIs.size()));
    giftUIs.push_back(MakeSlotDisplay(prize, *slot));
  }
}

void LotteryPanel::Update() {
  if (!isrotate) Turn();
  WatchDay();
  if (!busy_ && !Game().LotteryPanelShowAble()) Owner().SetActive(false);
}

void LotteryPanel::Turn() {
  turnTimeCount += Time::Delta();
  const float progress = curve.Evaluate(turnTimeCount / turnTime);
  giftparents->SetLocalAngle(Lerp(startTurnTargetAngle, turnTargetAngle, progress));
  if (turnTimeCount < turnTime) return;

  // Stops further calls from `Update`, so the prize is handed over once for each turn.
  isrotate = true;
  // Read after the wheel has reached its final angle.
  Bingo->SetAngle(giftparents->Child(id)->Angle());
  Bingo->SetActive(true);
  StartTask(ShowGift(getlottery));
}

void LotteryPanel::WatchDay() {
  timeCount += Time::Delta();
  if (timeCount <= kDayWatchSeconds) return;
  timeCount = 0;
  const DateTime now = DateTime::Now();
  // A clock that was set back is no new day.
  if (now.DayOfYear() == cacheDateTime.DayOfYear() || now <= cacheDateTime) return;
  cacheDateTime = now;
  Game().LotteryTimeReset();
}

// The prize is taken by value, because the task lives on past the call that started it.
Task LotteryPanel::ShowGift(Lottery prize) {
  Game().PlaySound("Crown", true);
  co_await WaitSeconds(kHandOverSeconds);
  Game().ShowGiftPanel(prize);
  Game().closeLotterry();
  SetShown(CloseButton, true);
  rectTransform->SetLocalAngle(kSlotAngles[id]);
  Owner().SetActive(false);
}

}  // namespace game
