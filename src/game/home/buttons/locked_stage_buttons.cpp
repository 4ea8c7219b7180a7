/*
 * Drives the buttons of locked stages, one class for each way to unlock. `OnSpawn` wires the
 * clicks and `InitUI` binds a stage and fills in its texts; both call the base first. The clicks
 * receive the bound stage, and most end in the shared `UnlockByAd` or `Buy`, or play the stage for
 * an ad. The snow button also checks the festival on every update, because its face and its click
 * depend on it.
 */
#include "game/home/buttons/locked_stage_buttons.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/localization/localization_text_v2.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

/// The VIP offer's entry from a locked stage or skin.
constexpr int kVipOfferFromLock = 4;

}  // namespace

void LockedStageButton::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                               const std::string& panel) {
  // `BoundStage()` is usable only after the base has bound the new stage.
  StageButtonUI::InitUI(newStage, parent, pos, panel);
  maxDiamondText->SetText(std::to_string(BoundStage().diamondMaxNum));
}

// The target is written to the game before the event goes out, so that whoever handles the ad's
// reward can find it. The flag is cleared because the request comes from a stage button, and an
// earlier one may have left it set.
void LockedStageButton::UnlockByAd(const Stage& stage) {
  Game().unlockWithADTargetStageID = stage.id;
  Game().unlockStageWithADInGameOverPanel = false;
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, "unlock_stage", AdButton::AD_UNLOCK_STAGE,
                             std::to_string(stage.id));
}

void LockedStageButton::Buy(const Stage& stage) const {
  // The exact price is enough: 100 diamonds buy a stage that costs 100, while 99 open the tips
  // panel.
  if (Profile().Diamond() < stage.unlockDiamondNum) {
    Panels().GetUnlockWithADTipsPanel()->Show(stage.id, false);
  } else {
    Game().TryBuyStageWithDiamond(stage.id, rec);
  }
}

void StageButtonUnlockByCrownUI::OnSpawn() {
  LockedStageButton::OnSpawn();
  // The text calls back for its wording, so the number of crowns is put in again after a change of
  // language.
  unlockNeedCrownText->onLanguageChangeAction =
      std::bind_front(&StageButtonUnlockByCrownUI::GetUnlockHintText, this);
  OnBoundClick(*tryButton, [](const Stage& stage) { Game().PlayStageByAd(stage.id, true); });
}

void StageButtonUnlockByCrownUI::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                                        const std::string& panel) {
  LockedStageButton::InitUI(newStage, parent, pos, panel);
  ShowSerialNumber(*stageIDText, BoundStage().Serialnumber);
  // Refreshed last, since the hint takes its number from the stage that was bound above.
  localizationTextV2->Refresh();
}

std::string StageButtonUnlockByCrownUI::GetUnlockHintText(const std::string& x) const {
  // The callback may come before a stage is bound, when there is no number to read.
  return _inited() ? FormatText(x, BoundStage().unlockCrownNum) : "NULL";
}

void StageButtonUnlockByDiamondUI::OnSpawn() {
  LockedStageButton::OnSpawn();
  // Despite its name, this button asks for the ad that unlocks the stage; it does not start a try.
  OnBoundClick(*tryButton, UnlockByAd);
  OnBoundClick(*buyButton, [this](const Stage& stage) { Buy(stage); });
}

void StageButtonUnlockByDiamondUI::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                                          const std::string& panel) {
  LockedStageButton::InitUI(newStage, parent, pos, panel);
  const Stage& stage = BoundStage();
  pricesText->SetText(std::to_string(stage.unlockDiamondNum));
  ShowSerialNumber(*musicId,
                   stage.unlockType == Stage::UnlockType::Crown ? stage.Serialnumber : "");
}

void StageButtonUnlockByAD::OnSpawn() {
  LockedStageButton::OnSpawn();
  OnBoundClick(*unlockWithADButton, UnlockByAd);
}

void StageButtonUnlockByVIPUI::OnSpawn() {
  LockedStageButton::OnSpawn();
  OnBoundClick(*subscriptionButton, [](const Stage& stage) {
    // Stage 12 is passed on as "m_12".
    Game().ShowVipPanel(false, kVipOfferFromLock, fmt::format("m_{}", stage.id));
  });
}

void StageButtonUnlockBySnow::OnSpawn() {
  LockedStageButton::OnSpawn();
  adButton->Owner().SetActive(false);
  buyButton->Owner().SetActive(false);
  LocalizationTextV2::Bind(*Trytext, Game().ISFest_Open() ? "Try" : "Free");
  OnBoundClick(*unlockWithADButton, [](const Stage& stage) {
    // Decided at the click, not at spawn, so a festival that ends in between turns the try into an
    // unlock by ad.
    if (!Game().ISFest_Open()) return UnlockByAd(stage);
    Game().PlayStageByAd(stage.id, true);
    PushEventButton::PushEvent(fmt::format("xmas_click_try_{}", stage.id));
  });
  OnBoundClick(*adButton, UnlockByAd);
  OnBoundClick(*buyButton, [this](const Stage& stage) { Buy(stage); });
  EventHandler::RegisterEvent(EventConst::Cancelsnowui, *this,
                              &StageButtonUnlockBySnow::UpdateFestUI);
}

void StageButtonUnlockBySnow::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                                     const std::string& panel) {
  LockedStageButton::InitUI(newStage, parent, pos, panel);
  // Must be set before `FollowFestival`, which reads it without a check while the festival is
  // open.
  currentstage = newStage.stage;
  FollowFestival();
}

void StageButtonUnlockBySnow::Update() {
  LockedStageButton::Update();
  // A parked button goes on following its last stage.
  if (currentstage) FollowFestival();
}

void StageButtonUnlockBySnow::FollowFestival() {
  // Runs on every update, so the count follows the profile, for example "12/40", and the end of
  // the festival is noticed without an event.
  if (!Game().ISFest_Open()) return UpdateFestUI();
  snowcount->SetText(fmt::format("{}/{}", Profile().SnowFlower(), currentstage->UnlockSnowNum));
}

void StageButtonUnlockBySnow::UpdateFestUI() {
  // The event can reach a button that has not been given a stage yet.
  if (!currentstage) return;
  Count->SetActive(false);
  unlockWithADButton->Owner().SetActive(false);
  adButton->Owner().SetActive(true);
  buyButton->Owner().SetActive(true);
  diamondcount->SetText(std::to_string(currentstage->unlockDiamondNum));
}

}  // namespace game
