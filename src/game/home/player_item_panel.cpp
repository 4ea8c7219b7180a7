/*
 * Runs the bar of item counters: it writes the numbers, picks the slots to show, and swaps the
 * heart and revive numbers for an infinity icon while they are unlimited. Two timers feed the
 * countdowns and restore the numbers when they finish. CreateTimers must come before OnStart,
 * which may already play them. The requested layout is remembered, so that the cup slot can appear
 * once there is a cup to count.
 */
#include "game/home/player_item_panel.h"

#include "game/core/queue/mono_timer.h"
#include "game/core/shortcuts.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"

namespace game {
namespace {

/// How the slots share the bar.
struct SlotSizes {
  Vec2 cell;
  float spacing;
  float plusX;
};

// Both sizes fill about the same width: three wide slots take 3 × 270 + 2 × 89.7 = 989.4, and four
// narrow ones 4 × 200 + 3 × 66.2 = 998.6.
constexpr SlotSizes kWideSlots{{270, 60}, 89.7f, 104};
constexpr SlotSizes kNarrowSlots{{200, 60}, 66.2f, 82};

/// Over the buy panel and the screens of a stage, whose rewards fly to it.
constexpr int kAboveDialogs = kit::order::kDialog + 20;

Handle<MonoTimer> CreateTimer(std::string name) {
  Object& object = Object::Create(std::move(name));
  object.KeepAcrossScenes();
  return object.Add<MonoTimer>();
}

// The end is an absolute time in ticks, and the timer gets what is left of it. Callers first check
// that it has not expired.
void PlayUntil(MonoTimer& timer, int64_t endTicks) {
  const DateTime now = DateTime::Now();
  timer.Play(now, DateTime(endTicks) - now);
}

}  // namespace

std::string CountdownText(TimeSpan left) {
  // The cast drops the fraction: 1 hour 59 minutes is about 1.98 total hours and has to print as
  // 01.
  return fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(left.TotalHours()), left.Minutes(),
                     left.Seconds());
}

void PlayerItemPanel::CreateTimers() {
  energyMonoTimer = CreateTimer("timer4EnergyUnlimited");
  energyMonoTimer->onUpdate.Add(
      *this, [this](TimeSpan left) { timeCount4EnergyText->SetText(CountdownText(left)); });
  energyMonoTimer->onFinish.Add(*this, [this](DateTime) { VIPEnergyRestart(); });

  reviveMonoTimer = CreateTimer("timer4ReviveUnlimited");
  reviveMonoTimer->onUpdate.Add(
      *this, [this](TimeSpan left) { timeCount4ReviveText->SetText(CountdownText(left)); });
  reviveMonoTimer->onFinish.Add(*this, [this](DateTime) { ShowReviveUnlimited(false); });
}

void PlayerItemPanel::OnStart() {
  ActiveEnergyUnlimitedIcon();
  ActiveReviveUnlimitedIcon();
}

void PlayerItemPanel::UpdateEnergyText(int value) {
  // Stores the new count and skips the text if it is unchanged. The field starts at -1, so a first
  // count of 0 still gets written.
  if (std::exchange(energyValue, value) == value) return;
  energyText->SetText(value < AppConst::MaxHeartNum
                          ? fmt::format("{}/{}", value, AppConst::MaxHeartNum)
                          : std::to_string(value));
}

void PlayerItemPanel::UpdateDiamondText(int value) { diamondText->SetText(std::to_string(value)); }

void PlayerItemPanel::UpdateReviveText(int value) {
  resurrectionText->SetText(std::to_string(value));
}

void PlayerItemPanel::UpdateCrownText(int value) { crownText->SetText(std::to_string(value)); }

void PlayerItemPanel::UpdateCupText(int value) {
  cupText->SetText(std::to_string(value));
  // A wanted slot may be hidden because its count was 0. The same layout is run again, now that
  // the text has changed.
  if (showCup && !itemList[kCupSlot]->ActiveSelf()) {
    UpdateItemLayout(ShowCrown, showCup, showHeart, showDiamond, showRevive);
  }
}

void PlayerItemPanel::UpdateItemLayout(bool crown, bool cup, bool heart, bool diamond,
                                       bool revive) {
  std::tie(ShowCrown, showCup, showHeart, showDiamond, showRevive) =
      std::tie(crown, cup, heart, diamond, revive);
  // Cups are left out while their text is "0", but showCup keeps the request for UpdateCupText.
  const std::array shown{crown, cup && cupText->GetText() != "0", heart, diamond, revive};
  for (int slot = 0; slot < kSlotCount; ++slot) itemList[slot]->SetActive(shown[slot]);

  const auto count = static_cast<int>(std::ranges::count(shown, true));
  // The menu asks for four slots: without cups three remain and get the wide size, with cups all
  // four get the narrow one.
  const SlotSizes& sizes = count == 3 ? kWideSlots : kNarrowSlots;
  LayoutGroup::Settings& grid = gridLayoutGroup->Edit();
  // Keeps one column even if all the slots are hidden.
  grid.columns = std::max(count, 1);
  grid.cellSize = sizes.cell;
  grid.spacing = {sizes.spacing, 0};
  for (const auto& plus : addIconArray) plus->SetLocalPosition(Vec2(sizes.plusX, 0));
  // A reward may be aimed at a counter before the step ends.
  gridLayoutGroup->GetRect().LayoutNow();
}

void PlayerItemPanel::ShowAndHdieReviveItem() {
  UpdateItemLayout(true, true, true, true, false);
  ShowAt(kit::order::kBar);
}

void PlayerItemPanel::ShowAndHidCrownItem() {
  UpdateItemLayout(false, false, true, true, true);
  ShowAt(kAboveDialogs);
}

void PlayerItemPanel::ShowAt(int order) {
  // The same bar serves the menu and the dialogs, so its order is set at each showing.
  Owner().Get<Canvas>()->sortingOrder = order;
  Owner().SetActive(true);
}

void PlayerItemPanel::ActiveEnergyUnlimitedIcon() {
  const Facade& game = Game();
  if (game.HeartIsExpiration()) return;
  const bool timed = !game.IsVIP();
  if (timed) {
    PlayUntil(*energyMonoTimer, game.ExpirationTime4Heart);
  } else {
    // A VIP sees the icon without a countdown. A timer left running would finish and bring the
    // number back.
    energyMonoTimer->Stop();
  }
  ShowEnergyUnlimited(true);
  ShowEnergyCountdown(timed);
}

void PlayerItemPanel::ActiveReviveUnlimitedIcon() {
  const bool unlimited = !Game().ReviveIsExpiration();
  if (unlimited) PlayUntil(*reviveMonoTimer, Game().ExpirationTime4Revive);
  ShowReviveUnlimited(unlimited);
}

void PlayerItemPanel::ShowTimeCount4Energy(const std::string& time) {
  if (Game().IsVIP()) return;
  if (!timeCount4EnergyCanvas->ActiveSelf()) ShowEnergyCountdown(true);
  timeCount4EnergyText->SetText(time);
}

void PlayerItemPanel::HideTimeCount4Energy() {
  if (!timeCount4EnergyCanvas->ActiveSelf() && !energyUnlimitedIcon->ActiveSelf()) return;
  VIPEnergyRestart();
  energyText->SetText(std::to_string(Profile().Energy()));
}

bool PlayerItemPanel::CloseTimeCount4Energy() {
  const bool shown = timeCount4EnergyCanvas->ActiveSelf();
  // Touches only the countdown, whereas ShowEnergyCountdown would also lower the number and the
  // icon.
  timeCount4EnergyCanvas->SetActive(false);
  return shown;
}

void PlayerItemPanel::VIPEnergyRestart() {
  ShowEnergyUnlimited(false);
  ShowEnergyCountdown(false);
}

void PlayerItemPanel::ShowEnergyCountdown(bool shown) {
  timeCount4EnergyCanvas->SetActive(shown);
  // The number and the icon take turns in one place, raised to 12 over a countdown and at 0
  // without one.
  const Vec2 place{16, shown ? kRaisedNumberY : 0};
  energyText->Owner().SetLocalPosition(place);
  energyUnlimitedIcon->SetLocalPosition(place);
}

void PlayerItemPanel::ShowEnergyUnlimited(bool unlimited) {
  energyUnlimitedIcon->SetActive(unlimited);
  energyText->Owner().SetActive(!unlimited);
}

// Unlimited revives always come with a countdown, so nothing has to move here as it does for
// hearts.
void PlayerItemPanel::ShowReviveUnlimited(bool unlimited) {
  reviveUnlimitedIcon->SetActive(unlimited);
  resurrectionText->Owner().SetActive(!unlimited);
  timeCount4ReviveCanvas->SetActive(unlimited);
}

}  // namespace game
