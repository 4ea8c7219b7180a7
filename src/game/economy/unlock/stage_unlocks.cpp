/*
 * Opens stages by crowns, snowflakes, diamonds or an ad, and tells the player about it. The crown
 * and snow checks gather cards for the stages that are due and hand them to Announce, which
 * unlocks them, shows the pop-up and fetches the next level's songs. Purchases go through Buy, and
 * ads are only requested here. The unlocks made here end in UnlockStageBySaveDataLoad, which
 * writes the profile and updates the menu, and the result screen's paths then lead on to the
 * offered stage.
 */
#include "game/economy/unlock/stage_unlocks.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/core/play_cost.h"
#include "game/core/scene_names.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/result/pop_button_ad_stage.h"

namespace game {
namespace {

using Cards = std::vector<UnlockStageParam>;
using UnlockType = Stage::UnlockType;
using Trigger = PushEventButton::ClipRequsetTrigger;

/// Crown stages open in steps of this many crowns; only the latest step is announced.
constexpr int kCrownStep = 5;
// Cards appear in this order, and an id that the catalogue lacks is left out.
constexpr int kStarterStages[] = {28, 12, 3};

StageConfig& Catalogue() { return *Game().stageConfig; }

// True for the thresholds in the latest step: with 12 crowns, 8 to 12 match and 7 does not.
bool OpensAt(const Stage& stage, int crowns) {
  return stage.unlockType == UnlockType::Crown && crowns - kCrownStep < stage.unlockCrownNum &&
         stage.unlockCrownNum <= crowns;
}

/// Unlocks and shows a batch, and fetches the songs of the level after it.
void Announce(const Cards& cards, std::string rule) {
  // Besides sparing the player an empty pop-up, this guards the front() below.
  if (cards.empty()) return;
  Game().unlock = std::move(rule);
  // The first card stands for the whole batch: its level is the one reported, and the level after
  // it is the one whose songs are fetched.
  const int level = Game().GetStageByID(cards.front().id)->lv;
  Game().UnlockStageAndShowUnlockPanel(cards, level);
  std::ranges::copy(Catalogue().GetStageByLv(level + 1),
                    std::back_inserter(KTRResourceManager::preLoadStageList));
  // Has to come after the copy above, which puts the songs on the list to be loaded.
  Game().resourceManager->PreLoadClip();
  Report("levelup", {{"l", std::to_string(level)}});
}

void FetchSong(const Stage& stage) {
  KTRResourceManager& resources = *Game().resourceManager;
  if (resources.GetClip(stage.clipName)) return;
  resources.LoadClipResAsyn(stage.clipName, {}, {}, {}, LoadActionMode::None, Trigger::OTHER);
}

// Does not check the balance, so callers must first ask CheckBuyWithDiamond; otherwise the sum
// handed on could be negative.
void Buy(const Stage& stage) {
  Game().UpdatePlayerDiamond(Profile().Diamond() - stage.unlockDiamondNum);
  Game().UnlockStage(stage.id);
}

/// Leaves the result screen for the stage that it offered, for a heart if there is one.
void GoOnToOfferedStage() {
  Facade& game = Game();
  game.ActiveCloudServicesObject();
  const Handle<Stage> stage = game.GetStageByID(PopButtonADStage::stageID);
  if (!stage) return;
  // Holds the stage's handle by value, because SpendHeart is given a copy of this to call when the
  // heart is spent.
  const auto openChooser = [stage](int heartsUsed) {
    Panels().gameOverPanel->Owner().SetActive(false);
    Game().DIYChooseMapPanelshow(stage->id, Trigger::NEXT, true, stage->mix, false, heartsUsed,
                                 stage->difficulty);
  };
  // Having no hearts does not stop the player here: the chooser opens with 0 hearts used, just as
  // it does while HeartIsExpiration is false. With it true and 3 hearts left, one is spent and the
  // chooser is told 1.
  if (!game.HeartIsExpiration() || game.Energy() <= 0) return openChooser(0);
  SpendHeart(game, [openChooser] { openChooser(1); });
}

}  // namespace

UnlockStageParam CardOf(const Stage& stage) {
  return {.stageName = stage.stageName,
          .author = stage.author,
          .id = stage.id,
          .sprite = stage.stageimage,
          .festival = stage.festival};
}

void StageUnlocks::UnlockStage(int id) {
  const Stage* stage = Game().GetStageByID(id);
  if (!stage) return;
  // The profile is written first, so that the stage just opened counts in the checks for a
  // complete set.
  UnlockStageBySaveDataLoad(id);
  if (stage->unlockType == UnlockType::Buy && Catalogue().CheckUnlockAllDiamondsStage(Profile())) {
    Report("UnlockAllPaidStage");
  }
  if (Catalogue().AllUnlockExVIP()) Report("UnlockAll");
}

// Reports nothing, so restoring a save does not look like fresh unlocks.
void StageUnlocks::UnlockStageBySaveDataLoad(int id) {
  Profile().SetStageUnlocked(id, 1);
  Panels().stageMenuPanel->UnlockStageUI(id);
}

void StageUnlocks::UnlockStageAndShowUnlockPanel(const Cards& param, int levelID) {
  for (const auto& card : param) {
    // Stages that are already open are not unlocked or reported again, but their cards still
    // appear in the pop-up.
    if (Profile().GetStageUnlocked(card.id) != 1) UnlockStage(card.id);
  }
  Panels().ShowUnlockStagePanel(param);
  Report(PushEventType::Show_208, {{"LevelID", std::to_string(levelID)}});
}

void StageUnlocks::HideStageUnlockPanel() { Panels().HideUnlockStagePanel(); }

void StageUnlocks::TryUnlockStageWithCrown() {
  const int crowns = Game().GetAllCrown();
  Cards cards;
  for (const auto& stage : Catalogue().stageList) {
    // A threshold stays inside the step for several crowns. A stage at 10 is announced at 10
    // crowns, and at 12 it still matches OpensAt but is skipped, because lastunlockcrown is 10.
    if (!OpensAt(*stage, crowns) || stage->unlockCrownNum == lastunlockcrown) continue;
    cards.emplace_back(CardOf(*stage)).unlockCrownnum = stage->unlockCrownNum;
  }
  if (!cards.empty()) lastunlockcrown = cards.front().unlockCrownnum;
  Announce(cards, "crown");
}

// Neither reads nor sets lastunlockcrown, so the same number can be tried again and again. The
// stages found are really unlocked, by way of Announce.
void StageUnlocks::TryUnlockStageWithCrown(int crowns) {
  Cards cards;
  for (const auto& stage : Catalogue().stageList) {
    if (OpensAt(*stage, crowns)) cards.emplace_back(CardOf(*stage)).festival = {};
  }
  Announce(cards, "crown");
}

void StageUnlocks::TryUnlockStageWithSnow() {
  if (!InMenu()) return;
  Cards cards;
  for (const auto& stage : Catalogue().stageList) {
    if (stage->unlockType != UnlockType::Fest_Ch || stage->unlocked) continue;
    // Snowflakes are compared, not spent: with 100 of them, stages that need 40 and 80 both open
    // in one go.
    if (stage->UnlockSnowNum > Profile().SnowFlower()) continue;
    cards.emplace_back(CardOf(*stage)).UnlockSnowNum = stage->UnlockSnowNum;
    Report(PushEventButton::Name(FestivalEvent::xmas_unlock_) + std::to_string(stage->id));
  }
  Announce(cards, "snow");
}

void StageUnlocks::ShowUnlockPanelCallByFirstPlayLitterStar() {
  Cards cards;
  for (const int id : kStarterStages) {
    if (Catalogue().HasStageID(id)) cards.push_back(CardOf(*Catalogue().Item(id)));
  }
  if (!cards.empty() && !Game().ISFest_Open()) Panels().ShowUnlockStagePanel(cards);

  if (Scenes::ActiveName() == kMenuScene) {
    Game().ShowHomePanel();
  } else {
    // Outside the menu scene the home panel is not opened now; the request is left behind as a
    // flag.
    Game().callShowHomePanel = true;
  }
}

void StageUnlocks::TryBuyStageWithDiamond(int stageID, bool rec) {
  const Stage* stage = Game().GetStageByID(stageID);
  // An open stage is turned away before any diamonds are taken, so a repeated tap does not pay
  // twice.
  if (!stage || stage->unlocked) return;
  if (!Game().CheckBuyWithDiamond(stage->unlockDiamondNum)) return Game().ShowBuyDiamondPanel();
  Buy(*stage);
  Game().PlaySound("Lock", false);
  const std::string id = std::to_string(stageID);
  PushEventButton::PushEvent(id, "410", "", "UnlockMusic");
  if (rec) Report(PushEventType::Rec_Unlock, {{"sid", id}});
  FetchSong(*stage);
}

void StageUnlocks::PlayStageByAd(int id, bool rec) {
  const Stage* stage = Game().GetStageByID(id);
  if (!stage) return;
  FetchSong(*stage);
  // Both values are set before the ad is requested, so they are in place however soon it ends. The
  // stage itself stays locked.
  AdsEvent::freePlayID = id;
  AdsEvent::tryPlayRec = rec;
  RequestRewardAd(AdsConst::r_free_play, PushEventButton::AdButton::AD201_504_, std::to_string(id));
}

// An open stage costs nothing and leads straight on. Too few diamonds bring up the ad offer
// instead, and the result screen stays. GoOnToOfferedStage reads PopButtonADStage::stageID and not
// this argument, so the two must name the same stage.
void StageUnlocks::OnGameStageTryUnlcokDiamondStage(int stageID) {
  const Stage* stage = Game().GetStageByID(stageID);
  if (!stage) return;
  if (!stage->unlocked) {
    if (!Game().CheckBuyWithDiamond(stage->unlockDiamondNum)) {
      return Panels().GetUnlockWithADTipsPanel()->Show(stageID, true);
    }
    Buy(*stage);
  }
  GoOnToOfferedStage();
}

void StageUnlocks::OnGameStageUnlockADStage() {
  // Once the result screen is closed, this neither unlocks the stage nor moves the player on.
  if (!Panels().gameOverPanel->Owner().ActiveSelf()) return;
  UnlockStage(PopButtonADStage::stageID);
  GoOnToOfferedStage();
}

Stage* StageUnlocks::GetLockADOrDiamondStage() const {
  // The types form the outer loop, so a locked ad stage at the end of the list still comes before
  // a diamond stage at its head.
  for (const auto type : {UnlockType::AD, UnlockType::Buy}) {
    for (const auto& stage : Catalogue().stageList) {
      if (stage->unlockType == type && !stage->unlocked) return stage.Get();
    }
  }
  return nullptr;
}

int StageUnlocks::allUnlockStageCount() const { return Catalogue().UnlockCount(Profile()); }

bool StageUnlocks::ISNew_Unlock() const { return Profile().new_lockstage() == "1"; }

std::string StageUnlocks::Channel() const { return ISNew_Unlock() ? "lock_new" : "lock_old"; }

}  // namespace game
