/*
 * Wires up the buttons of the result screen and carries out the choice: next stage, restart, a
 * doubled reward, favourite or menu. Next and restart first run the queued animations to their end
 * and stop if the unlock panel is up. The doubling buttons fill static fields of AdsEvent and then
 * request the ad, whose end comes back through a callback to OnDoubleEnded. Quit uses
 * bShowDoublePanel to remind the player of the offer once.
 */
#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/data/stage.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/stage_ui/result/game_over_panel.h"

namespace game {
namespace {

void RequestDouble(Object& button, const char* placement, AdButton adButton) {
  // The button is locked only when a reward ad is ready. Otherwise it stays usable, so the player
  // can try again.
  button.Get<Button>()->SetInteractable(!AdsManager::Instance().IsRewardReady());
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, placement, adButton, "");
}

}  // namespace

void GameOverPanel::OnCreate() {
  const auto bind = [this](const Handle<Object>& button, auto action) {
    button->Get<Button>()->onClick.Add(*this, action);
  };
  bind(nextStageButtonGO, &GameOverPanel::OnClickNext);
  bind(nextstagebuttongovey, &GameOverPanel::OnClickNext);
  bind(restartButtonGO, [this] { OnClickRestart("restart"); });
  bind(restartButtonGO2, [this] { OnClickRestart("restart2"); });
  bind(doubleRewardButtonGO, &GameOverPanel::OnClickDoubleDiamonds);
  bind(doubleSnowButtonGo, &GameOverPanel::OnClickDoubleSnow);
  collectBtn->onClick.Add(*this, &GameOverPanel::OnClickCollect);
  quitButton->onClick.Add(*this, &GameOverPanel::OnClickQuit);
  quitButton->Owner().Add<BackKey>().onBack.Add(*this, &GameOverPanel::OnBack);
  AdsEvent::onDidGiveOrAbandon_GameOverPanel_DoubleItem_CallBack.Add(*this,
                                                                     &GameOverPanel::OnDoubleEnded);
}

void GameOverPanel::OnClickNext() {
  if (!FinishResultAnimations()) return;
  // Read after the queue has run out, because a step queued by OnDoubleEnded may have just changed
  // m_NextStageID.
  const int id = m_NextStageID;
  // A play is reported only if the game accepts the start.
  if (Game().OnGameStageClickNextStage(id)) ReportPlay(id, "nextplay", false);
}

void GameOverPanel::OnClickRestart(const char* source) {
  if (FinishResultAnimations() && Game().TryRestartStage()) {
    ReportPlay(Game().NowStageID, source, false);
  }
}

void GameOverPanel::OnClickDoubleDiamonds() {
  if (AdsManager::Instance().Busy()) return;
  PushEventButton::PushEvent(PushEventType::TripleRewards);
  PushEventButton::PushEvent("207", "410", "506", PushEventType::AD);
  // Taking the offer also uses up the reminder, so a later Quit goes straight to the menu.
  bShowDoublePanel = false;
  doubleRewardHintPanel->SetActive(false);
  AdsEvent::m_DiamondStartTransf = doubleRewardButtonGO;
  RequestDouble(*doubleRewardButtonGO, AdsConst::r_double, AdButton::AD207_506);
}

void GameOverPanel::OnClickDoubleSnow() {
  if (AdsManager::Instance().Busy()) return;
  PushEventButton::PushEvent("xmas_click_snowflkes_double");
  AdsEvent::m_SnowStartTransf = doubleSnowButtonGo;
  AdsEvent::m_GameOverSnowItem = gameObjectSnowflower;
  // With 15 snowflakes this asks for 30. The AdsEvent fields are set before RequestDouble, which
  // sets off the ad.
  AdsEvent::m_RewardSnow = 2 * snowNum;
  RequestDouble(*doubleSnowButtonGo, AdsConst::r_double_snow, AdButton::AD207_507);
}

void GameOverPanel::OnDoubleEnded() {
  // Queued, so the buttons change only after the animations that are already waiting. A next stage
  // of -1 means there is none, and restart becomes the main button.
  Game().actionQueue.PushAction(*this, CallAction([this] {
    finalRewardsGO->SetActive(false);
    finalSnowRewardsGO->SetActive(false);
    m_NextStageID = Game().GetNextStageID();
    ShowMainButton(m_NextStageID == -1 ? MainButton::Restart : MainButton::Next);
  }));
}

void GameOverPanel::OnClickQuit() {
  if (FinishResultAnimations()) Quit();
}

void GameOverPanel::OnBack() {
  // Leaving would forget a reward that still waits in the queue behind the animations.
  AdsManager::Instance().Busy() ? OnClickQuit() : Quit();
}

void GameOverPanel::Quit() {
  // The first call with the offer still open clears the flag, swaps the reward displays for the
  // reminder and stays. The second call finds false and leaves for the menu.
  if (!std::exchange(bShowDoublePanel, false)) return Game().Stage2MenuScene();
  finalRewardsGO->SetActive(false);
  finalSnowRewardsGO->SetActive(false);
  doubleRewardHintPanel->SetActive(true);
}

void GameOverPanel::OnClickCollect() {
  // Flips the stage's flag and keeps the new state, which picks the message and the event below.
  const bool collected = nowStage->collect = !nowStage->collect;
  ShowFavourite();
  Game().ShowMessagePanel(
      SimpleLocalization::GetTextFixArabic(collected ? "add_success" : "add_cancel"), false, true,
      3);
  EventHandler::ExecuteEvent(EventConst::ChangeCollectState, nowStage->id, collected);
  PushEventButton::PushEvent(collected ? PushEventType::Collect : PushEventType::CollectCancel,
                             {{"sid", std::to_string(nowStage->id)}, {"p", "207"}});
}

}  // namespace game
