/*
 * Builds the table that ties rewarded-ad placement ids to the code that pays out. An entry holds
 * the id, the handler for an earned reward and, for three of them, a handler for an abandoned ad;
 * r_double and r_double_snow share theirs. The handlers are plain functions or lambdas without
 * captures that look up Game() only when they run, so the table itself holds on to no live object.
 */
#include "game/ads/reward_placements.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/core/shortcuts.h"

namespace game {

std::vector<AdsManager::RewardCallback> RewardPlacements() {
  // "r_unlock_stage" grants nothing, and the daily tasks count "daily_task_video" themselves.
  return {
      {AdsConst::r0, AdsEvent::OnDidGiven_GameOverPanel_20Diamonds},
      {AdsConst::r1, AdsEvent::OnDidGiven_BuyItemPanel_FreeRevive},
      {AdsConst::r2, AdsEvent::OnDidGiven_SkinPanel_FreeSkin},
      {AdsConst::r3,
       [] {
         // The same function pays for r_free_diamonds with another amount, hence the lambdas that
         // bind the argument.
         AdsEvent::OnDidGive_FreeDiamonds(AdsEvent::kDailyDiamonds);
         // Only this placement touches the welcome-back panel's count; the shop's free diamonds
         // leave it alone.
         AdsEvent::UpdateWelcomeBackPanelCount();
       }},
      {AdsConst::r_free_diamonds,
       [] { AdsEvent::OnDidGive_FreeDiamonds(AdsEvent::kShopDiamonds); }},
      {AdsConst::r_free_heart, AdsEvent::OnDidGiven_BuyItemPanel_FreeHearts},
      {AdsConst::r_free_revive, AdsEvent::OnDidGiven_GameOverPanel_FreeRevive,
       AdsEvent::OnAbandon_GameOverPanel_FreeReive},
      {AdsConst::r_gameover_pop_btn_revive, AdsEvent::OnDidGiven_GameOverPanel_PopBtnRevive},
      {AdsConst::r_free_play, AdsEvent::OnDidGiven_StageMenuPanel_FreePlay},
      {AdsConst::r_double, AdsEvent::OnDidGiven_GameOverPanel_DoubleItem,
       AdsEvent::OnAbandon_GameOverPanel_DoubleItem},
      {AdsConst::r_double_snow, AdsEvent::OnDidGiven_GameOverPanel_20Snow,
       AdsEvent::OnAbandon_GameOverPanel_DoubleItem},
      {AdsConst::lottery, AdsEvent::onDidGiven_LotteryPanel_FreeLottery},
      {AdsConst::lottery_triplereward, AdsEvent::onDidGiven_LotteryTripleRewards},
      {AdsConst::sign_double, AdsEvent::OnDidGiven_Sign_Double},
      {AdsConst::unlock_stage, [] { Game().OnDidGive_UnlockWithADStage(); }},
      {AdsConst::unlock_stage_207, [] { Game().OnGameStageUnlockADStage(); }},
      {AdsConst::diy, [] { Game().OnDidGive_DIY(); }},
      {AdsConst::pk_triple, AdsEvent::OnDidGive_PKTriple},
      {AdsConst::daily_task_reward_all, AdsEvent::OnDidGiven_DailyTaskRewardAll},
  };
}

}  // namespace game
