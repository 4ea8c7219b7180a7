/*
 * Takes a match from the press of a button to the loading of its stage. `OfferMatch` draws the
 * stage, `PayForMatch` takes the heart and `Main2Match` starts the clip load. From then on
 * `Update` steps through `Matching`, `RandomStage`, `MatchSuccess` and `MatchGO`, timed by the one
 * countdown `matchTimeCount`, until `EnterGame` closes the page and loads the stage. A failed load
 * or a lost connection during `Matching` leads through `Matcing2Main` back to the main view and
 * returns the heart.
 */
#include "game/modes/pk/pk_panel.h"

#include "game/core/play_cost.h"
#include "game/core/shortcuts.h"
#include "game/data/app_const.h"
#include "game/data/network_failure.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/localization/simple_localization.h"
#include "game/modes/pk/pk_data.h"
#include "game/modes/pk/pk_history_panel.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_types.h"
#include "game/stage_ui/widgets.h"
#include "platform/services.h"

namespace game {
namespace {

bool Online() { return platform::Services::Current().network->Online(); }

void CountPress() {
  PlayerData& profile = Profile();
  profile.SetMatchTimes(profile.MatchTimes() + 1);
}

/// Shows a card turned about its vertical axis, by narrowing it.
void SetTurn(Object& card, float degrees) {
  // At 0 degrees the card has its full width, at 60 half of it, at 90 none. The absolute value
  // widens it again past 90, where the bare cosine would mirror it.
  card.SetLocalScale(Vec2(std::abs(std::cos(degrees * kDegToRad)), 1));
}

}  // namespace

void PKPanel::ShowPanel_Main(bool vip, SpriteRef playerHeadSprite, const std::string& playerName,
                             bool playAgain) {
  state = State::Main;
  PushEventButton::PushEvent(PushEventType::show_pktab);
  // The dot stands for results that came in unseen, so opening the page shows them. A rematch
  // leaves the dot lit, since the history would open over the matching that follows at once.
  if (red->ActiveSelf() && !playAgain) {
    red->SetActive(false);
    historyPanel->Show();
  }

  vipICON->SetActive(vip);
  playHeadMaskImage[kPlayerSide]->sprite = PlayerFrame(vip);
  if (playerHeadSprite) playerHeadImage[kPlayerSide]->sprite = std::move(playerHeadSprite);
  playerNameText[kPlayerSide]->SetText(playerName);
  playerNameText[kPlayerSide]->color = vip ? kit::kGold : kit::kText;

  // An earlier match can leave its opponent's frame, face and name here, because `Close` does not
  // reset them.
  playHeadMaskImage[kOpponentSide]->sprite = headUnkownMaskSprites[kOpponentSide];
  playerHeadImage[kOpponentSide]->Owner().SetActive(false);
  playerNameText[kOpponentSide]->Owner().SetActive(false);

  // `TurnCard` leaves this card squeezed almost to nothing at its half turn.
  SetTurn(*pkMode, 0);
  for (const auto& part : {pkMode, unknowIcon, mainNode}) part->SetActive(true);
  Owner().SetActive(true);
}

void PKPanel::Close() {
  if (std::exchange(dontClose, false)) return;
  // The way back from a stage passes this page for a moment, and may have opened results unseen.
  if (historyPanel->Owner().ActiveSelf()) red->SetActive(true);
  Owner().SetActive(false);
  for (const auto& part : {stageNameGO, pkMode, gameOverPanel, winNode, loserNode, unknowIcon,
                           searchIcon, mainNode, otherPlayerNameUnknow, matchRoot}) {
    part->SetActive(false);
  }
  // `ShowPanel_Main` does not touch scores and crowns, so without this they would still be there
  // on the next main view.
  for (const auto& score : playerScoreText) score->Owner().SetActive(false);
  for (const auto& crown : playerCrown) crown->SetActive(false);
}

void PKPanel::OnMainClickMatch() {
  if (!Online()) return ShowNetworkFailureToast();
  CountPress();
  if (const auto id = OfferMatch(PushEventType::click_pktab_match)) {
    PayForMatch([this, id] { Main2Match(*id); });
  }
}

void PKPanel::MatchAgain() {
  // Read now, because `PayForMatch` may set the state to `None`, and the callback must still know
  // where the press came from.
  const bool fromResult = OnResultView();
  if (!fromResult && !historyPanel->Owner().ActiveSelf()) return;
  if (fromResult) CountPress();
  const auto id = OfferMatch(PushEventType::click_pkend_rematch);
  if (!id) return;

  // Must come before the payment: it acts only in `GameOverWait`, and the next match replaces the
  // opponent's name and picture that it copies.
  CreateHistory();
  PayForMatch([this, id, fromResult] {
    Facade& facade = Game();
    facade.ActiveCloudServicesObject();
    if (fromResult) {
      Close();
      ShowPanel_Main(facade.IsVIP(), facade.GetPlayerImage(), Profile().PlayerName(), true);
    } else {
      historyPanel->Close();
    }
    Main2Match(*id);
  });
}

std::optional<int> PKPanel::OfferMatch(PushEventType press) {
  Facade& facade = Game();
  // A refund left from an earlier attempt must not carry over to one that may cost nothing.
  useHeartNum = 0;
  const std::optional<int> id = GetPKID();
  PushEventButton::PushEvent(press, {{"count", std::to_string(Profile().MatchTimes())}});
  if (!id) {
    ShowNetworkFailureToast();
    return std::nullopt;
  }
  PushEventButton::PushEvent(PushEventType::NewPlay, {{"sid", std::to_string(*id)}, {"p", "pk"}});
  if (201 <= *id && *id <= 211) PushEventButton::PushEvent(fmt::format("NewPlay_{}", *id));
  return SendToHeartShop(facade) ? std::nullopt : id;
}

std::optional<int> PKPanel::GetPKID() {
  const Facade& facade = Game();
  // The list is kept once it has an entry; an empty one is asked for again at the next press.
  // Readiness can change, so it is checked on a copy at each draw.
  if (pkStageList.empty()) {
    pkStageList = WithoutBlackList(facade.GetStageIDList(), Profile().PK_BlackList());
  }
  std::vector<int> candidates = pkStageList;
  std::erase_if(candidates, [&](int id) { return id < 0 || !facade.StageIsReady(id); });
  const std::optional<int> id = DrawStage(std::move(candidates), lastPKID);
  lastPKID = id.value_or(lastPKID);
  return id;
}

void PKPanel::PayForMatch(std::function<void()> start) {
  Facade& facade = Game();
  if (!facade.HeartIsExpiration()) return start();
  useHeartNum = AppConst::PlayOnceHeartNum;
  // `Update` does nothing in `None`, so the page stands still until `start` runs.
  state = State::None;
  SpendHeart(facade, std::move(start));
}

void PKPanel::Main2Match(int pkID) {
  Facade& facade = Game();
  facade.stageSceneLoaded = false;
  SetStatus(State::Matching, "matching", static_cast<float>(Random::Range(3, 5)));
  for (const auto& part : {searchIcon, matchRoot, otherPlayerNameUnknow}) part->SetActive(true);
  for (const auto& part : {unknowIcon, mainNode}) part->SetActive(false);

  // The flags and the stage ID are set before the preload starts, so that a callback arriving
  // during that call is neither wiped out nor taken for one of another stage.
  stageClipLoadFinish = stageClipLoadFailed = false;
  pkStageID = pkID;
  const auto report = [panel = Handle(*this), pkID](bool PKPanel::* outcome) {
    // A late callback may find the panel gone or another stage being matched, and is then ignored.
    if (panel && panel->pkStageID == pkID) (*panel).*outcome = true;
  };
  facade.PreLoadClip4PKMode(
      pkID, [report] { report(&PKPanel::stageClipLoadFinish); },
      [report](const std::string&) { report(&PKPanel::stageClipLoadFailed); });
  if (!facade.GetStageByID(pkID)->stageimage) facade.TryLoadStageImage(pkID);

  // A menu that is showing closes its page as it hides.
  dontClose = true;
  facade.PK_Main2Match();
  // If no `Close` came, a flag left set would swallow the next real one.
  dontClose = false;
}

void PKPanel::SetStatus(State next, std::string_view key, float seconds) {
  state = next;
  matchTimeCount = seconds;
  matchState->SetText(SimpleLocalization::GetTextFixArabic(key));
  kit::Punch(matchState->Owner());
}

void PKPanel::Update() {
  matchTimeCount -= Time::Delta();
  switch (state) {
    case State::Matching: return UpdateMatching();
    case State::RandomStage: return TurnCard();
    case State::MatchSuccess:
      if (matchTimeCount < 0) SetStatus(State::MatchGO, "pk_start", 1);
      return;
    case State::MatchGO:
      if (matchTimeCount < 0) EnterGame();
      return;
    case State::GameOverWait: return WaitForOpponent();
    case State::GameOver: FollowOpponentScore(); return;
    case State::Main:
    case State::None: return;
  }
}

void PKPanel::UpdateMatching() {
  if (stageClipLoadFailed || !Online()) return Matcing2Main();
  // Both conditions must be met: a quick load still shows the search for its 3 or 4 s, and a slow
  // one holds the page here.
  if (matchTimeCount >= 0 || !stageClipLoadFinish) return;
  state = State::RandomStage;
  matchTimeCount = turnTime;
  const Facade& facade = Game();
  PKData::p2Name = DrawOpponentName(Profile().PlayerName());
  PKData::p2Image = facade.RandomPlayerImage();
  ShowOpponent();
}

void PKPanel::Matcing2Main() {
  Facade& facade = Game();
  state = State::Main;
  stageClipLoadFinish = stageClipLoadFailed = false;
  for (const auto& part : {searchIcon, matchRoot, otherPlayerNameUnknow}) part->SetActive(false);
  for (const auto& part : {unknowIcon, mainNode}) part->SetActive(true);
  facade.PK_Match2Main();
  // The exchange makes sure that one payment is returned once; an attempt that cost nothing gives
  // back 0.
  facade.EnergyUP(std::exchange(useHeartNum, 0));
  if (facade.gameState == Facade::GameState::Play) facade.Stage2MenuScene();
  ShowNetworkFailureToast();
}

void PKPanel::ShowOpponent() {
  searchIcon->SetActive(false);
  otherPlayerNameUnknow->SetActive(false);
  playHeadMaskImage[kOpponentSide]->sprite = headFindMaskSprites[kOpponentSide];
  playerHeadImage[kOpponentSide]->sprite = PKData::p2Image;
  playerHeadImage[kOpponentSide]->Owner().SetActive(true);
  playerNameText[kOpponentSide]->SetText(PKData::p2Name);
  playerNameText[kOpponentSide]->Owner().SetActive(true);
}

void PKPanel::TurnCard() {
  const float degrees = Lerp(0.f, 180.f, 1 - matchTimeCount / turnTime);
  // With 0.75 s left the angle is 45 degrees and the first card has 0.71 of its width. At 0.5 s it
  // is edge-on, so the faces change places unseen. At 0.25 s, or 135 degrees, the song card is
  // back at 0.71.
  const bool turnedOver = matchTimeCount < turnTime / 2;
  pkMode->SetActive(!turnedOver);
  stageNameGO->SetActive(turnedOver);
  if (turnedOver) ShowSong(pkStageID, *stageNameGOImage, *stageNameText);
  SetTurn(turnedOver ? *stageNameGO : *pkMode, degrees);
  if (matchTimeCount < 0) OnMatchSuccess();
}

void PKPanel::OnMatchSuccess() { SetStatus(State::MatchSuccess, "ready", 1); }

void PKPanel::EnterGame() {
  Facade& facade = Game();
  Close();
  // Without this, `Update` could still find `MatchGO` with its time run out and load the stage
  // again.
  state = State::None;
  facade.ClipType = ClipType::Game;
  facade.Menu2StageScene(pkStageID, PushEventButton::ClipRequsetTrigger::PK,
                         facade.GetStageByID(pkStageID)->mix ? LoadType::Mix : LoadType::Line,
                         GameMode::Normal, false, true);
}

}  // namespace game
