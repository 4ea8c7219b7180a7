/*
 * Switches VIP on and off and decides when its offer may appear. ShowVIPGETPanel saves the
 * player's hearts and grants the extras; CancelVIPUIRefresh gives the hearts back and withdraws
 * the extras. CancelVIP only queues the event and leaves the profile as it is.
 */
#include "game/economy/vip/vip_status.h"

#include "game/economy/context.h"
#include "game/economy/items/energy_reply.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/economy/vip/vip_panel.h"
#include "game/economy/widgets/widgets.h"
#include "game/home/player_item_panel.h"

namespace game {
namespace {

constexpr int kVipRevives = 70;
constexpr int kAutomaticOffersPerDay = 3;
const std::string kVipSkin = std::to_string(SkinConfig::kVipSkin);

}  // namespace

bool VipStatus::IsVIP() const { return Profile().VIP() == 1; }

void VipStatus::ShowVIPGETPanel() {
  Profile().SetVIP(1);
  // Saved here because CancelVIPUIRefresh sets the hearts back to this number.
  Profile().SetVIPEnergys(Profile().Energy());
  SetShown(Panels().VIPGETPanel, true);
  SetShown(Panels().VIPPanel, false);
  Profile().SetVIPRemoveAds(1);
  Game().ReviveUP(kVipRevives);
  Game().energyReply->StopReply();
  Panels().playerItemPanel->ActiveEnergyUnlimitedIcon();
  Panels().BuyPlayerItem->ShowEnergyUnlimited(true);
  EventHandler::ExecuteEvent(EventConst::Subscription);
  Game().UnlockSkinSuccess(kVipSkin);
  Report(PushEventType::Subscription_success);
}

void VipStatus::CloseVipGetPanel() {
  SetShown(Panels().VIPGETPanel, false);
  InMenu() ? Game().ShowPlayerItemPanel() : Game().ClosePlayerItemPanel();
}

void VipStatus::CancelVIP() {
  if (!IsVIP()) return;
  Game().actionQueue.PushAction(
      CallAction([] { EventHandler::ExecuteEvent(EventConst::CancelSubscription); }));
}

void VipStatus::CancelVIPUIRefresh() {
  Facade& game = Game();
  PlayerData& profile = Profile();
  // Has to be tested before SetVIP(0) below. It also keeps a repeated call from taking the revives
  // twice.
  if (IsVIP()) {
    profile.SetEnergy(profile.VIPEnergys());
    // Spent revives are not owed: 100 become 30, while 50 become 0.
    profile.SetResurrection(std::max(profile.Resurrection() - kVipRevives, 0));
  }
  game.UpdateResurrectionAndUI(profile.Resurrection());
  profile.SetVIP(0);
  profile.SetVIPRemoveAds(0);

  // The worn skin is changed before the VIP skin is locked, because locking does not touch the
  // selection.
  const auto* worn = game.skinConfig->GetSkinDataByName(game.GetSeleSkin());
  if (worn && worn->buyType == SkinConfig::SkinBuyType::Money) {
    game.SelectSkinAndChangeUI(SkinConfig::kDefaultSkin);
  }
  game.LockSkinByVIP(kVipSkin);

  if (game.HeartIsExpiration()) {
    Panels().playerItemPanel->VIPEnergyRestart();
    game.UpdateEnergyUIAndSetEnergyReply(profile.Energy());
  } else {
    Panels().playerItemPanel->ActiveEnergyUnlimitedIcon();
  }
}

void VipStatus::PopVIPPanel() {
  if (Profile().ShouldShowVIPPanel() != 1) return;
  Panels().VIPPanel->toggle->SetOn(false);
  if (Game().IsNewUser() && Profile().OpenGameCount() <= 1) return;
  ShowVipPanel(true, 0, "");
}

void VipStatus::ShowVipPanel(bool ison, int flag, const std::string& btnName) {
  if (IsVIP()) return;
  VIPPanel& panel = *Panels().VIPPanel;
  panel.Owner().SetActive(true);
  SetShown(panel.toggle, ison);
  panel.PushShowEvent(flag, btnName);
  if (!ison) return;
  // A notification would run NoPopToday, which writes the very setting that the lines below may
  // clear.
  panel.toggle->SetOnWithoutNotify(false);
  Profile().SetPopVIPPanel1Day(Profile().PopVIPPanel1Day() + 1);
  // The third automatic showing brings the count to 3 and clears the setting, after which
  // PopVIPPanel returns at once. Offers opened by a button are not counted.
  if (Profile().PopVIPPanel1Day() >= kAutomaticOffersPerDay) Profile().SetShouldShowVIPPanel(0);
}

}  // namespace game
