/*
 * Fills in the result screen once a run has ended and pays what the run earned. Show sets the
 * order: it stores the current stage, pays the rewards, writes the figures, then picks one main
 * button and places the others around it. The steps hand values on through nowStage, snowNum and
 * m_NextStageID, so a step that reads one must follow the step that sets it. Show pays on each
 * call, so call it once per run.
 */
#include "game/stage_ui/result/game_over_panel.h"

#include "game/ads/ads_manager.h"
#include "game/ads/cross_promotion/ad_link_views.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/economy/festival/festival_store.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/services/share_button.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

/// The daily task that counts songs finished with three crowns.
constexpr int kThreeCrownsTask = 3;

// Sends nothing unless the stage belongs to the Christmas festival. The settlement event also
// needs the festival to be open; the second event does not. On stage 12, one crown reports
// xmas_fail_12 and two report xmas_finish_12.
void ReportFestivalStage(const Stage& stage, const RunResult& run) {
  if (stage.festival != Festival::Christmas) return;
  if (Game().ISFest_Open()) {
    PushEventButton::PushEvent(fmt::format("xmas_show_settlement_{}", stage.id),
                               {{"percentage", fmt::format("{}", run.progress)}});
  }
  PushEventButton::PushEvent((run.crownNum <= 1 ? "xmas_fail_" : "xmas_finish_") +
                             std::to_string(stage.id));
}

}  // namespace

bool GameOverPanel::IsGameSong() { return Game().ClipType == ClipType::Game; }

void GameOverPanel::Show(const RunResult& run) {
  if (adLinkVideo) adLinkVideo->ShowVideo();
  nowStage = Game().Currentstage();
  ReportFestivalStage(*nowStage, run);

  // Paying comes first because it sets snowNum, which ShowFigures and ChooseMainButton print, and
  // adds the flakes before UpdateSnow reads the balance.
  const bool snow = GrantRewards(run);
  const bool diamonds = !snow && run.showDoubleRewardButton;
  UpdateSnow();
  ShowFigures(run);

  // While an offer has the main button's place, a retry takes the favourite's.
  const bool sideRestart = snow || (diamonds && run.roundCount == 0);
  // These two buttons share one position in ShowNext, so exactly one of them may be active.
  restartButtonGO2->SetActive(sideRestart);
  collectBtn->Owner().SetActive(!sideRestart);
  ShowFavourite();
  doubleRewardHintPanel->SetActive(false);
  ChooseMainButton(run, snow);

  PlayShowPanelAnim(run);
  ShowOffers(run);
  finalRewardsGO->SetActive(false);
  finalSnowRewardsGO->SetActive(false);
  // At most one banner opens, since diamonds is false whenever snow is true.
  if (diamonds) ShowBanner(finalRewardsGO);
  if (snow) ShowBanner(finalSnowRewardsGO);
}

// Needs nowStage to be set. The crown task and the snowflakes count for any kind of song; only the
// milestone diamonds are limited to game songs. The diamonds in run.diamond are not added here,
// although the displayed total includes them.
bool GameOverPanel::GrantRewards(const RunResult& run) {
  if (run.crownNum >= 3) {
    DayTaskStoreData::SetData(kThreeCrownsTask, DayTaskStoreData::GetData(kThreeCrownsTask) + 1);
  }
  if (IsGameSong() && !run.rewardDiamond.empty()) {
    int sum = 0;
    // Milestones are indexes into the price table, so {0, 2} pays the first and third entries,
    // added up into one DiamondUP call.
    for (const int milestone : run.rewardDiamond) sum += StageManager::rewardDiamond.at(milestone);
    Game().DiamondUP(sum);
  }

  const bool snow = run.crownNum >= 2 && Game().ISFest_Open() && nowStage->unlocked;
  // Reset to 0 without a snow reward, so the count of an earlier run cannot linger.
  snowNum = snow ? Random::Range(nowStage->snowStart, nowStage->snowEnd) : 0;
  if (snow) Game().SnowFlowerAdd(snowNum);
  return snow;
}

void GameOverPanel::ShowFigures(const RunResult& run) {
  Musicname->SetText(run.MusicName);
  textGotDiamond->SetText(fmt::format("{}/{}", run.diamond, run.stageDiamondCount));
  fianlRewardsText->SetText(fmt::format("x{}", run.TotalDiamonds()));
  fianlSnowDiamondRewardsText->SetText(fmt::format("x{}", run.TotalDiamonds()));
  fianlSnowRewardsText->SetText(fmt::format("x{}", snowNum));

  const SimpleLocalization& localization = SimpleLocalization::Instance();
  bestScoreText->SetFont(localization.FirstFont(localization.Language() == SystemLanguage::Thai
                                                    ? SimpleLocalization::kThaiFont
                                                    : SimpleLocalization::kEnglishFont));
  bestScoreText->SetText(
      fmt::format("{} {}", SimpleLocalization::GetTextFixArabic("Best"), run.topScore));
  textScore->Owner().SetActive(IsGameSong());
  // The best score and the badge occupy the same spot, so their conditions exclude each other. A
  // score that only equals topScore is no new best and shows the label.
  bestScoreText->Owner().SetActive(IsGameSong() && !run.NewBest());
  newBestBadge->SetActive(IsGameSong() && run.NewBest());
  diyRoot->SetActive(false);

  shareScript->shareText = popShareScript->shareText =
      run.NewBest()
          ? FormatText(SimpleLocalization::GetText(
                           "New High Score:{0}!! Can you Beat me like a Master of Rhythm?"),
                       run.score)
          : SimpleLocalization::GetText("Amazing Game!! Let's play together!!");
}

void GameOverPanel::ShowFavourite() {
  collectImage->sprite = nowStage->collect ? collectSprite : normalCollectSprite;
  collectImage->color = nowStage->collect ? kit::kRose : kit::kText;
}

// Snow comes before diamonds, and both need a loaded ad. With snow earned, the diamond offer also
// needs a total above 0; without snow, showDoubleRewardButton is enough.
void GameOverPanel::ChooseMainButton(const RunResult& run, bool snow) {
  m_NextStageID = Game().GetNextStageID();
  const bool adReady = AdsManager::Instance().IsRewardReady();
  if (!snow && run.showDoubleRewardButton) {
    PushEventButton::PushEvent(PushEventType::ad_shouldshow, {{"p", "double"}});
    if (adReady) PushEventButton::PushEvent(PushEventType::ad_buttonshow, {{"p", "double"}});
  }

  if (!IsGameSong()) return ShowMainButton(MainButton::Restart);
  const int total = run.TotalDiamonds();
  if (adReady && snow && Game().ISFestTriple_Open()) {
    rewardSnowCountText->SetText(fmt::format("x {}", snowNum));
    tripleSnowCountText->SetText(fmt::format("x {}", 3 * snowNum));
    ShowMainButton(MainButton::DoubleSnow);
  } else if (adReady && run.showDoubleRewardButton && (!snow || total > 0)) {
    // Both labels show the doubled total: 15 diamonds read "x 30" in the hint and on the button.
    rewardDiamondCountText->SetText(fmt::format("x {}", 2 * total));
    tripleDiamondCountText->SetText(fmt::format("x {}", 2 * total));
    ShowMainButton(MainButton::DoubleDiamonds);
  } else {
    // Next needs a completed run and a following stage; a progress of 0.99 still gives Restart.
    const bool goOn = run.progress == 1 && m_NextStageID != -1;
    return ShowMainButton(goOn ? MainButton::Next : MainButton::Restart);
  }
  // Reached only when an offer took the main button, as the other branches have returned. The
  // amount stored is the plain total, not the doubled one.
  Game().PushItemGetData4DoubleReward({ItemType::Diamond, total});
  PushEventButton::PushEvent(PushEventType::TripleRewardsShow);
}

void GameOverPanel::ShowMainButton(MainButton button) {
  restartButtonGO->SetActive(button == MainButton::Restart);
  nextStageButtonGO->SetActive(button == MainButton::Next);
  doubleRewardButtonGO->SetActive(button == MainButton::DoubleDiamonds);
  doubleSnowButtonGo->SetActive(button == MainButton::DoubleSnow);
  doubleRewardButtonGO->Get<Button>()->SetInteractable(true);
  doubleSnowButtonGo->Get<Button>()->SetInteractable(true);
  bShowDoublePanel = button == MainButton::DoubleDiamonds;
  ShowNext();
}

// Reads the active state of the offer buttons and m_NextStageID, so both must be set first. An
// offer is 720 wide and reaches 360 to each side, where it would run into the side buttons, which
// begin about 321 from the centre. They therefore drop from 331.8 to 121, level with the small
// Next button.
void GameOverPanel::ShowNext() {
  const bool offer = doubleRewardButtonGO->ActiveSelf() || doubleSnowButtonGo->ActiveSelf();
  nextstagebuttongovey->SetActive(offer && m_NextStageID != -1);
  const float y = offer ? 121 : 331.8f;
  quitButton->GetRect().SetAnchoredPosition({-389.4f, y});
  for (Object* side : {&collectBtn->Owner(), restartButtonGO2.Get()}) {
    RectTransform::Of(*side).SetAnchoredPosition({395.4f, y});
  }
}

void GameOverPanel::UpdateSnow() { ShowSnowflower(Game().ISFest_Open(), Profile().SnowFlower()); }

void GameOverPanel::ShowSnowflower(bool show, int value) {
  if (gameObjectSnowflower) {
    gameObjectSnowflower->GetInChildren<Text>()->SetText(std::to_string(value));
    gameObjectSnowflower->SetActive(show);
  }
  // Sent even when there is no counter to update, so listeners still get the value.
  EventHandler::ExecuteEvent(EventConst::PostSnow2Rank, value);
}

// Takes the icon's world position back through the inverse of the layer's transform, which gives
// coordinates local to that layer.
Vec3 GameOverPanel::GetPlayerDiamondPos() {
  const Vec2 icon = Game().PlayerItemPanelDiamondImageTransf()->Position();
  return {Game().AnimElementRect()->ToWorld().Inverse().Point(icon), 0};
}

}  // namespace game
