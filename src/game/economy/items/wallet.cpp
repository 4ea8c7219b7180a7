/*
 * Changes the balances in the profile and brings the counters on screen into line. A reward enters
 * through GetItem, which grants it by type through the facade and then deals with the panel and
 * its close action. Hearts differ from the rest: a change in them also starts, continues or stops
 * the timed refill. Snow differs too, since a gain may unlock skins and stages.
 */
#include "game/economy/items/wallet.h"

#include "game/data/app_const.h"
#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/economy/items/energy_reply.h"
#include "game/home/player_item_panel.h"

namespace game {
namespace {

void Grant(ItemGetData item) {
  Facade& game = Game();
  switch (item.type) {
    case ItemType::Diamond: return game.DiamondUP(item.value);
    case ItemType::Energy: return game.EnergyUP(item.value);
    case ItemType::Revive: return game.ReviveUP(item.value);
    // The amount is in hours here and in days for hearts below; RemoveAD ignores it.
    case ItemType::InfRevive: return game.OnBuyInfinteReviveFinish(static_cast<float>(item.value));
    case ItemType::InfHeart: return game.OnBuyHeartDayFinish(item.value);
    case ItemType::RemoveAD: return game.SetRemovePopAds(true);
    case ItemType::SnowFlower: return game.SnowUP(item.value);
  }
}

}  // namespace

void Wallet::GetItem(ItemGetData data, bool showPanel, bool showRewardAdButton,
                     std::function<void()> closeAction) {
  Grant(data);
  currentItemGetData = data;
  // Without the panel the close action is dropped, not run.
  if (!showPanel) return;
  if (!Game().IsVIP()) {
    Panels().ShowCongratulationPanel(data, showRewardAdButton, std::move(closeAction));
  } else if (closeAction) {
    closeAction();
  }
}

void Wallet::DiamondUP(int value) {
  Profile().SetDiamond(Profile().Diamond() + value);
  Panels().UpdatePlayerItemPanelDiamondText(Profile().Diamond());
}

// A balance equal to the price is enough: 50 diamonds buy something for 50.
bool Wallet::CheckBuyWithDiamond(int price) const { return Profile().Diamond() >= price; }

int Wallet::Energy() const { return Profile().Energy(); }

// Adding 0 leaves the count alone but sets the refill going if it is due. EnergyReply relies on
// that at start-up and when unlimited hearts run out.
void Wallet::EnergyUP(int value) { UpdateEnergyUIAndSetEnergyReply(Energy() + value); }

void Wallet::UpdateEnergyUIAndSetEnergyReply(int value) {
  if (Game().HeartIsExpiration()) {
    EnergyReply& refill = *Game().energyReply;
    if (value >= AppConst::MaxHeartNum) {
      Panels().playerItemPanel->HideTimeCount4Energy();
      refill.StopReply();
    } else {
      UpdateEnergyReplyTimeCountUI();
      // Energy() is still the old count here. If it was below the maximum, a step is already under
      // way and goes on; if it was full, this is the first heart missing and a new step starts
      // now. Spending a second heart therefore does not restart the countdown.
      Energy() < AppConst::MaxHeartNum ? refill.ContinueReply() : refill.StartReply();
    }
  }
  // Stored only after the choice above, which compares the old count with the new one.
  Profile().SetEnergy(value);
  Panels().UpdateEnergyText(value);
}

// Shows the text cached at the last tick; EnergyReply::OnTick refreshes that text before calling
// this.
void Wallet::UpdateEnergyReplyTimeCountUI() {
  Panels().playerItemPanel->ShowTimeCount4Energy(Game().energyReply->GetRemainTime());
}

void Wallet::ReviveUP(int value) { UpdateReviveNum(Profile().Resurrection() + value); }

void Wallet::UpdateReviveNum(int value) { UpdateResurrectionAndUI(value); }

void Wallet::UpdateResurrectionAndUI(int value) {
  Profile().SetResurrection(value);
  Panels().UpdateStoreAndPlayerItemPanelReviveCoinsText(value);
}

// The new total is in the profile before the unlocks are tried.
void Wallet::SnowUP(int value) {
  UpdateSnowNum(Profile().SnowFlower() + value);
  SnowChanggeMethod();
}

void Wallet::UpdateSnowNum(int value) { Profile().SetSnowFlower(value); }

void Wallet::SnowFlowerAdd(int add) {
  UpdateSnowNum(Profile().SnowFlower() + add);
  snowfloweradd();
}

void Wallet::snowfloweradd() {
  SnowChanggeMethod();
  EventHandler::ExecuteEvent(EventConst::PostSnow2Rank, Profile().SnowFlower());
}

void Wallet::SnowChanggeMethod() {
  Game().TryUnlockSkin();
  Game().TryUnlockStageWithSnow();
}

void Wallet::SetRemovePopAds(bool remove) {
  // A VIP keeps pop-up ads off even when `remove` is false.
  Profile().SetRemovePopAds(remove || Game().IsVIP());
  Log::Info("Remove");
}

void Wallet::InitPlayerItemPanel() {
  Panels().UpdatePlayerItemPanelDiamondText(Profile().Diamond());
  // Writes the stored count back unchanged, for the sake of the texts that are updated with it.
  UpdateResurrectionAndUI(Profile().Resurrection());
  Panels().UpdatePlayerItemPanelCrownText(GetAllCrown());
  Panels().playerItemPanel->UpdateCupText(GetAllCup());
}

int Wallet::GetAllCrown() const {
  int total = 0;
  for (const auto& stage : Game().stageConfig->stageList) total += stage->gotCrownNum;
  return total;
}

int Wallet::GetAllCup() const {
  int total = 0;
  for (const auto& stage : Game().stageConfig->stageList) total += GetCup(stage->id);
  return total;
}

int Wallet::GetCrown(int stageID) const { return Profile().GetCrown(stageID); }
int Wallet::GetProgress(int stageID) const { return Profile().GetStageProgress(stageID); }
int Wallet::GetCup(int stageID) const { return Profile().GetCup(stageID); }
int Wallet::GetDiamond(int stageID) const { return Profile().GetStageTopDiamond(stageID); }

}  // namespace game
