/*
 * Asks for rewarded ads on behalf of the game's screens, and pays out what they earn. Where a
 * reward is to fly, the `ShowReward` method first notes its start or target, then sends the
 * placement over the event bus, where `AdLoadPanel` takes it up; the `OnDidGiven` methods later
 * read those handles and grant the reward. The handles are not cleared after a payout, so a later
 * reward of the same kind may reuse them.
 */
#include "game/ads/ads_event.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/economy/rewards/welcome_back_panel.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

Handle<Object> Or(const Handle<Object>& aimed, const Handle<Object>& fallback) {
  return aimed ? aimed : fallback;
}

const BuyPlayerItemManger& Shop() { return *Panels().BuyPlayerItem; }

Handle<Object> DiamondIcon() { return Game().PlayerItemPanelDiamondImageTransf(); }

/// Flies a reward to its counter; with either end gone, grants it at once.
void Grant(int count, Handle<Object> start, Handle<Object> target,
           void (Facade::*fly)(Handle<Object>, Handle<Object>, int), void (Facade::*add)(int)) {
  // Either `add` or `fly` is called, never both, so a reward is not paid twice.
  if (!start || !target) return (Game().*add)(count);
  (Game().*fly)(start, target, count);
}

void GrantRevives(int count) {
  // The revives for a game over and from the shop share these two handles; the shop's place and
  // the revive counter stand in for empty ones.
  Grant(count, Or(AdsEvent::m_ReviveStartTransf, Shop().freeRevivePos),
        Or(AdsEvent::m_ReviveTargetTransf, Game().PlayerItemPanelReviveImageTransf()),
        &Facade::OnDidGive_FreeRevive, &Facade::ReviveUP);
}

}  // namespace

void AdsEvent::Request(const char* placement) const {
  // `adButton` and `addStr2Button` go out as they stand, so they must be set before asking.
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, placement, adButton, addStr2Button);
}

void AdsEvent::ShowReward_GameOverPanel_20Diamonds(Handle<Object> start) {
  m_DiamondStartTransf = start;
  m_DiamondTargetTransf = DiamondIcon();
  Request(AdsConst::r0);
}

void AdsEvent::ShowReward_GameOverPanel_PopBtnRevive(Handle<Object> start) {
  m_ReviveStartTransf = start;
  m_ReviveTargetTransf = Game().PlayerItemPanelReviveImageTransf();
  Request(AdsConst::r_gameover_pop_btn_revive);
}

void AdsEvent::ShowReward_GameOverPanel_FreeRevive() {
  // A request that is ignored would leave the countdown held for good.
  if (AdsManager::Instance().Busy()) return;
  Game().OnClickReviveByRewardAdButton();
  Request(AdsConst::r_free_revive);
}

void AdsEvent::ShowReward_BuyItemPanel_FreeRevive() { Request(AdsConst::r1); }

void AdsEvent::ShowReward_FreeHearts() { Request(AdsConst::r_free_heart); }

void AdsEvent::ShowReward_FreeDiamonds(Handle<Object> start) {
  // Without a start, both handles keep what an earlier request left in them.
  if (start) {
    m_DiamondStartTransf = start;
    m_DiamondTargetTransf = DiamondIcon();
  }
  Request(AdsConst::r_free_diamonds);
}

void AdsEvent::ShowReward_DailyDiamonds(Handle<Object> start) {
  m_DiamondStartTransf = start;
  // The target is left alone; `OnDidGive_FreeDiamonds` uses the diamond icon when it is empty.
  Request(AdsConst::r3);
}

void AdsEvent::ShowReward_SkinPanel_FreeSkin(const std::string&, AdButton button,
                                             const std::string& extra) {
  // Sent without `Request`, because the button and text come from the caller and not from the
  // members.
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, AdsConst::r2, button, extra);
}

void AdsEvent::ShowReward_StageMenuPanel_UnlcokStage(int) { Request(AdsConst::r_unlock_stage); }

void AdsEvent::ShowReward_LotteryPanel_FreeLottery() {
  // Cleared so that this reward leads to the plain `Lottery` and not to `OpenLotteryAndRotate`.
  gameOverPanelPopupBtnLottery = false;
  Request(AdsConst::lottery);
}

void AdsEvent::ShowReward_Lottery_TripleReward() { Request(AdsConst::lottery_triplereward); }

void AdsEvent::ShowReward_Sign_Double() { Request(AdsConst::sign_double); }

void AdsEvent::OnDidGiven_GameOverPanel_20Diamonds() {
  // Aims at the diamond icon as it is now, whatever target was noted since the request.
  m_DiamondTargetTransf = DiamondIcon();
  OnDidGive_FreeDiamonds(kResultDiamonds);
}

void AdsEvent::OnDidGiven_GameOverPanel_PopBtnRevive() { GrantRevives(kResultRevives); }

void AdsEvent::OnDidGiven_GameOverPanel_FreeRevive() { Game().OnReviveByRewardAdFinish(); }

void AdsEvent::OnAbandon_GameOverPanel_FreeReive() {
  Game().ShowReviveByDiamondButtonAtRevivePanel();
}

void AdsEvent::OnDidGiven_GameOverPanel_DoubleItem() {
  Game().GivenDoubleItem(Or(m_DiamondStartTransf, DiamondIcon()), DiamondIcon());
  onDidGiveOrAbandon_GameOverPanel_DoubleItem_CallBack();
}

void AdsEvent::OnAbandon_GameOverPanel_DoubleItem() {
  // Called here as in the rewarded case, so whatever waits on the ad goes on either way.
  onDidGiveOrAbandon_GameOverPanel_DoubleItem_CallBack();
}

void AdsEvent::OnDidGiven_GameOverPanel_20Snow() {
  onDidGiveOrAbandon_GameOverPanel_DoubleItem_CallBack();
  Grant(m_RewardSnow, m_SnowStartTransf, m_GameOverSnowItem, &Facade::OnDidGive_FreeSnow,
        &Facade::SnowUP);
}

void AdsEvent::OnDidGiven_BuyItemPanel_FreeRevive() { GrantRevives(kShopRevives); }

void AdsEvent::OnDidGiven_BuyItemPanel_FreeHearts() {
  Grant(kShopHearts, Or(m_HeartStartTransf, Shop().freeEnergyPos),
        Or(m_HeartTargetTransf, Game().PlayerItemPanelEnergyImageTransf()),
        &Facade::OnDidGive_FreeEnergy, &Facade::EnergyUP);
}

void AdsEvent::OnDidGive_FreeDiamonds(int count) {
  // Serves the game over and PK rewards too, with their own counts; the shop's place stands in for
  // an empty start.
  Grant(count, Or(m_DiamondStartTransf, Shop().freeDiamondPos),
        Or(m_DiamondTargetTransf, DiamondIcon()), &Facade::OnDidGive_FreeDiamonds,
        &Facade::DiamondUP);
}

void AdsEvent::OnDidGiven_SkinPanel_FreeSkin() { Game().BuySkinByAd(); }

void AdsEvent::OnDidGiven_StageMenuPanel_FreePlay() {
  const std::string id = std::to_string(freePlayID);
  PushEventButton::PushEvent("201_TP_" + id, "1", "504", PushEventType::Play);
  // `tryPlayRec` only chooses which event is pushed; the stage is started the same way.
  PushEventButton::PushEvent(tryPlayRec ? PushEventType::Rec_TryPlay : PushEventType::TryPlay,
                             {{"sid", id}});
  Game().OnMenuSceneClickPlay(freePlayID, Game().Energy() > 0, "TP");
}

void AdsEvent::onDidGiven_LotteryPanel_FreeLottery() {
  // Reads the flag and clears it in one step, so it counts for one reward, and the next goes to
  // `Lottery` unless it is set again.
  std::exchange(gameOverPanelPopupBtnLottery, false) ? Game().OpenLotteryAndRotate()
                                                     : Game().Lottery();
}

void AdsEvent::onDidGiven_LotteryTripleRewards() { Game().LottertyTripleReward(); }

void AdsEvent::OnDidGiven_Sign_Double() {
  EventHandler::ExecuteEvent(EventConst::OnGetSignDoubleReward);
}

void AdsEvent::OnDidGive_PKTriple() {
  OnDidGive_FreeDiamonds(kPkTripleDiamonds);
  // The button is hidden through the action queue, and the panel is looked up only when that
  // action runs.
  Game().actionQueue.PushAction(
      CallAction([] { Panels().stageMenuPanel->GetPKPanel()->rewardBtnGO->SetActive(false); }));
}

void AdsEvent::OnDidGiven_DailyTaskRewardAll() {
  EventHandler::ExecuteEvent(EventConst::OnDailyTaskRewardAll);
}

void AdsEvent::DiamondsUP(int count) { Game().DiamondUP(count); }

void AdsEvent::UpdateWelcomeBackPanelCount() {
  // Without a panel there is no count to update, and the call does nothing.
  if (welcomeBackPanel) welcomeBackPanel->OnGiven();
}

}  // namespace game
