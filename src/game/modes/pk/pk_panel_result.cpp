// The PK screen from the end of the player's run on.

#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/queue/mono_timer.h"
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/stage.h"
#include "game/modes/pk/pk_data.h"
#include "game/modes/pk/pk_history_panel.h"
#include "game/modes/pk/pk_message_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/rival.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/widgets.h"
#include "platform/services.h"

namespace game {
namespace {

// Also false when there is no opponent, so that `WaitForOpponent` settles the match with the last
// known score and `CreateHistory` has nothing to do.
bool OpponentPlaying() { return StageManager::rival && !StageManager::rival->Ended(); }

void Deliver(PKPanel& panel, const PKHistoryPanel::ResultData& result) {
  panel.historyPanel->resultDataList.push_back(result);
  // On the open main view the history comes up at once. Elsewhere, matching included, it would be
  // in the way, so the dot is lit and `ShowPanel_Main` opens the history on its next call without
  // `playAgain`.
  if (panel.Owner().ActiveSelf() && panel.state == PKPanel::State::Main) {
    panel.historyPanel->Show();
  } else {
    panel.red->SetActive(true);
  }
}

}  // namespace

// Shows both scores and hides what depends on the verdict. `GameOverWait` then makes `Update` call
// `WaitForOpponent` in each frame until `ShowPKResult` gives that verdict.
void PKPanel::ShowPanel_GameOverWaitOtherPlayers(int ownScore, int opponentScore) {
  state = State::GameOverWait;
  playerScore = ownScore;
  otherPlayerScore = opponentScore;
  lostConnectionShown_ = false;
  for (const auto& part : {winNode, loserNode, gameOverStageGO, shareBtn, rewardBtnGO}) {
    part->SetActive(false);
  }
  for (const PKSide side : {kPlayerSide, kOpponentSide}) {
    playerCrown[side]->SetActive(false);
    playerScoreText[side]->SetText(std::to_string(side == kPlayerSide ? ownScore : opponentScore));
    playerScoreText[side]->Owner().SetActive(true);
  }
  waitOtherPlayerNode->SetActive(true);
  gameOverPanel->SetActive(true);
  Owner().SetActive(true);
}

void PKPanel::WaitForOpponent() {
  // Even a short spell offline stops the opponent for good, and its end would never come.
  const bool stranded = OpponentPlaying() && !StageManager::rival->Enabled();
  // The flag lets the message about a stopped opponent come up once per result; without it, the
  // message would be asked for again in each frame.
  if (ConnectionFoundLost() || (stranded && !lostConnectionShown_)) {
    lostConnectionShown_ = true;
    return Game().ShowPKNetErrorPanel();
  }
  // The score is followed first, so that the verdict below uses the latest one. If the player has
  // 500, an opponent at 500 is still waited for, since a tie counts as a win; at 501 the match is
  // lost and the result comes at once.
  const bool overtaken = FollowOpponentScore() && !PlayerWins(playerScore, otherPlayerScore);
  if (overtaken || !OpponentPlaying()) ShowPKResult(PlayerWins(playerScore, otherPlayerScore));
}

// `Update` also calls this in `GameOver`, so the score on show keeps following an opponent who
// still plays, while the verdict stays as it is.
bool PKPanel::FollowOpponentScore() {
  if (!StageManager::rival || StageManager::rival->score == otherPlayerScore) return false;
  otherPlayerScore = StageManager::rival->score;
  playerScoreText[kOpponentSide]->SetText(std::to_string(otherPlayerScore));
  return true;
}

void PKPanel::ShowPKResult(bool win) {
  Facade& facade = Game();
  CountPKResult(win);
  facade.PlaySound(win ? "HigherScore" : "Failed", false);
  facade.ShowPlayerItemPanel();

  // Leaves `GameOverWait`, so that `Update` does not settle and count the match again in the next
  // frame.
  state = State::GameOver;
  for (const auto& crown : playerCrown) crown->SetActive(false);
  winNode->SetActive(win);
  loserNode->SetActive(!win);
  waitOtherPlayerNode->SetActive(false);
  shareBtn->SetActive(true);
  gameOverStageGO->SetActive(true);
  ShowSong(pkStageID, *gameOverStageImage, *gameOverStageNameText);
  gameOverStageAuthorText->SetText(facade.GetStageByID(pkStageID)->author);

  facade.actionQueue.PushAction(*this, CallAction([this, win] {
    // The player may have left, or asked for a rematch, before the queue came to this.
    if (state != State::GameOver || !Owner().ActiveSelf()) return;
    Object& crown = *playerCrown[win ? kPlayerSide : kOpponentSide];
    crown.SetActive(true);
    crown.Get<Animator>()->Play(kCrownAnimation, 0.1f);
  }));
  // Holds the queue for 1 s after the crown starts to move; for a win, `PayWinner` adds another
  // 0.5 s.
  facade.actionQueue.PushAction(DelayAction(1));
  if (win) PayWinner();

  const std::string stageID = std::to_string(facade.NowStageID);
  PushEventButton::PushEvent(PushEventType::show_pkend,
                             {{"result", win ? "1" : "0"}, {"sid", stageID}});
  PushEventButton::PushEvent(PushEventType::Show_207, {{"sid", stageID}});
}

void PKPanel::PayWinner() {
  Facade& facade = Game();
  facade.actionQueue.PushAction(DelayAction(0.5f));
  facade.PlayFlower();
  facade.OnDidGive_FreeDiamonds(playerCrown[kPlayerSide],
                                facade.PlayerItemPanelDiamondImageTransf(), kPKWinDiamonds);
  rewardBtnDiamondText->SetText(fmt::format("+{}", AdsEvent::kPkTripleDiamonds));
  rewardBtnGO->SetActive(true);
  rewardBtnGO->Get<Button>()->SetInteractable(true);
}

void PKPanel::OnClickRewardBtnGO() {
  // Switched off before the event goes out, so that a second press cannot ask for the ad again.
  // `PayWinner` switches it back on at the next win.
  rewardBtnGO->Get<Button>()->SetInteractable(false);
  AdsEvent::m_DiamondStartTransf = rewardBtnGO;
  AdsEvent::m_DiamondTargetTransf = Game().PlayerItemPanelDiamondImageTransf();
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, AdsConst::pk_triple, AdButton::pk_triple,
                             "");
  PushEventButton::PushEvent(PushEventType::click_pkend_triple);
}

void PKPanel::OnClickShare() {
  PushEventButton::PushEvent(PushEventType::click_pkend_share);
  Game().ShareGame();
}

void PKPanel::OnClickBackBtn() {
  Facade& facade = Game();
  if (std::exchange(pkPanelClickBack, false)) {
    return Panels().pkMessagePanel->ShowWaitPlayer();
  }
  if (!OnResultView()) return;
  PushEventButton::PushEvent(PushEventType::click_pkend_back);
  // Reads the opponent's score, so it must run before the opponent is destroyed below.
  CreateHistory();
  Close();
  if (StageManager::rival) StageManager::rival->Owner().Destroy();
  facade.Stage2MenuScene();
}

void PKPanel::CreateHistory() {
  if (state != State::GameOverWait || !OpponentPlaying()) return;
  // Plays the opponent to its end at once, so the score copied next is final. The timer below
  // merely delays the news of it.
  StageManager::rival->UpdateUntilFinish();
  const PKHistoryPanel::ResultData result{playerScore, StageManager::rival->score,
                                          playerNameText[kOpponentSide]->GetText(),
                                          PKData::p2Image};

  Object& holder = Object::Create("PKHisTimer");
  // The menu scene may be loaded while the timer runs; without this the timer would go with the
  // old scene and the result would not arrive.
  holder.KeepAcrossScenes();
  auto& timer = holder.Add<MonoTimer>();
  timer.onFinish.Add(*this, [this, &holder, result](DateTime) {
    // If the connection is down when the time is up, the result is dropped; the holder goes either
    // way.
    if (platform::Services::Current().network->Online()) Deliver(*this, result);
    holder.Destroy();
  });
  timer.Play(DateTime::Now(), TimeSpan::FromSeconds(Random::Range(15, 30)));
}

}  // namespace game
