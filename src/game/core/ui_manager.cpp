/*
 * Gives the rest of the game one place to switch panels and pass values to them. The scene methods
 * put whole groups of panels into the state for entering, restarting, reviving in or leaving a
 * stage, and the update methods send one balance to each panel that displays it. The purchase
 * methods open an offer together with the item bar, and their variants for the revive panel pause
 * its countdown first. Most panels are used without a check, so their handles have to be set
 * before these methods are called.
 */
#include "game/core/ui_manager.h"

#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/core/ui/message_panel.h"
#include "game/economy/items/congratulation_panel.h"
#include "game/economy/missions/mission_manager.h"
#include "game/economy/rewards/anim_element_panel.h"
#include "game/economy/rewards/double_reward_panel.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/economy/skins/store_panel.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/home/player_item_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/home/widgets/unlock_stage_panel.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/services/praise_panel.h"
#include "game/stage/stage_controller_input_listener.h"
#include "game/stage_ui/load_stage_panel.h"
#include "game/stage_ui/pause_panel.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/revive_panel.h"
#include "game/stage_ui/start_by_time_count_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"

namespace game {
namespace {

// Takes panels of different types in one call and switches off the object that each belongs to.
// The handles are not tested, so each must be set.
template <class... Panels>
void Hide(const Panels&... panels) {
  (panels->Owner().SetActive(false), ...);
}

}  // namespace

// Made on first use and, unlike the praise panel, not marked to survive a scene change.
Handle<UnlockWithADTipsPanel> UIManager::GetUnlockWithADTipsPanel() {
  if (!unlockWithADtipsPanel) {
    unlockWithADtipsPanel = Instantiate<UnlockWithADTipsPanel>("pfb_UnlockWithADTipsPanel");
  }
  return unlockWithADtipsPanel;
}

void UIManager::ShowPraisePanel() {
  if (!praisePanel) {
    praisePanel = Instantiate<PraisePanel>("pfb_PraisePanel");
    praisePanel->Owner().KeepAcrossScenes();
  }
  praisePanel->Show();
}

// Asks without creating, so a praise panel that was never shown simply counts as hidden.
bool UIManager::PraisePanelIsDisplay() const { return praisePanel && praisePanel->IsDisplay(); }

void UIManager::ShowMessageCanvas(const std::string& text, bool showCloseButton, bool toast,
                                  float keepTime) {
  // A toast ignores showCloseButton, and the box ignores keepTime.
  toast ? messagePanel->ShowToast(text, keepTime) : messagePanel->Show(text, showCloseButton);
}

void UIManager::HideMessageCanvas() { messagePanel->Hide(); }

// Puts the load panel up and clears away the menu together with what an earlier play may have
// left, such as the game-over and revive panels. The stage canvas goes off here and comes back in
// OnRestartStage.
void UIManager::SetupPanelOnMenuScene2StageScene(bool diy, int stageID) {
  loadStagePanel->Show(diy, stageID);
  Hide(stageMenuPanel, playerItemPanel, gameOverPanel, revivePanel, stagePlayerListenerPanel);
  stageUpdateCanvasPanel->SetActive(false);
}

// The counterpart of SetupPanelOnMenuScene2StageScene: it brings back the menu and the item bar.
// The load panel is left alone and needs HideLoadStagePanel.
void UIManager::SetupPanelOnStageScene2MenuScene() {
  stageMenuPanel->Owner().SetActive(true);
  startByWaitPlayerInputPanel->Close();
  Hide(pkStagePlayerPanel, gameOverPanel, startByTimeCountPanel, pausePanel,
       stagePlayerListenerPanel);
  stageUpdateCanvasPanel->SetActive(false);
  ShowPlayerItemPanelAndHideReviveItem();
}

void UIManager::OnRestartStage() {
  Hide(playerItemPanel, gameOverPanel, revivePanel, stagePlayerListenerPanel);
  stageUpdateCanvasPanel->SetActive(true);
}

// Leaves the stage canvas as it is and shows the panel for continuing on the player's input.
void UIManager::ResetPanelOnRevive() {
  Hide(revivePanel, playerItemPanel);
  continueWherePlayerInputPanel->SetActive(true);
}

void UIManager::ShowLoadStagePanel() { loadStagePanel->Show(true, -3000); }

void UIManager::HideLoadStagePanel() { Hide(loadStagePanel); }

void UIManager::HideLoadStageBackButton() { loadStagePanel->HideQuitButton(); }

void UIManager::UpdateLoadStagePanel(int percent) {
  loadStagePanel->UpdateLoadingProgressText(percent);
}

void UIManager::ShowPlayerItemPanelAndHideCrownItem() { playerItemPanel->ShowAndHidCrownItem(); }

void UIManager::ShowPlayerItemPanelAndHideReviveItem() { playerItemPanel->ShowAndHdieReviveItem(); }

void UIManager::HidePlayerItemPanel() { Hide(playerItemPanel); }

void UIManager::UpdatePlayerItemPanelCrownText(int count) {
  playerItemPanel->UpdateCrownText(count);
}

// The purchase panel and the item bar each show the balance, so both must be told or they would
// disagree.
void UIManager::UpdatePlayerItemPanelDiamondText(int count) {
  BuyPlayerItem->UpdateCurrentDiamondNum(count);
  playerItemPanel->UpdateDiamondText(count);
}

void UIManager::UpdateEnergyText(int count) {
  BuyPlayerItem->UpdateCurrentEnergyNum(count);
  playerItemPanel->UpdateEnergyText(count);
}

// Revive coins also appear in the store, which makes a third place to update.
void UIManager::UpdateStoreAndPlayerItemPanelReviveCoinsText(int count) {
  BuyPlayerItem->UpdateCurrentReviveNum(count);
  storePanel->UpdateReviveConisText(count);
  playerItemPanel->UpdateReviveText(count);
}

Vec3 UIManager::playerItemPanelDiamondPos() const { return playerItemPanel->diamondTextPosition(); }

Handle<Object> UIManager::playerItemPanelDiamondImageTransf() const {
  return playerItemPanel->diamondImageTransf;
}

Handle<Object> UIManager::playerItemPanelReviveTrans() const {
  return playerItemPanel->reviveTransf;
}

Handle<Object> UIManager::playerItemPanelEnergyTransf() const {
  return playerItemPanel->energyTransf;
}

// Builds the animation of a spent heart without running it; the caller has to queue the node. The
// start position is read now, so a bar that moves later is not followed.
ActionQueue::Node UIManager::GetEnergyDeductNode(bool disableOnAnimEnd,
                                                 std::function<void()> endAction) {
  const Handle<Image> heart = animElementPanel->heart4Deduct;
  const Vec3 from = playerItemPanel->energyPosition();
  ActionQueue::Node node;
  // The end action goes with the move and not with the fade, so it is tied to the 0.5 given here
  // rather than to the fade's 1.
  node.PushAction(MoveAction(heart->Owner(), 0.5f, from, from - Vec3(0, 1, 0), disableOnAnimEnd,
                             std::move(endAction), true));
  // Both colours are white and differ only in alpha, so the heart fades without changing its tint.
  node.PushAction(ImageColorAction(heart, {{0, kWhite}, {1, kWhite.WithAlpha(0)}}, 1));
  return node;
}

// The item bar comes up with the offer, without its crown item. CloseBuyItemPanel changes the bar
// back when the player is in the menu.
void UIManager::ShowBuyEnergyPanel() {
  BuyPlayerItem->ShowBuyEnergyPanel();
  ShowPlayerItemPanelAndHideCrownItem();
}

void UIManager::ShowBuyRevivePanel() {
  BuyPlayerItem->ShowBuyRevivePanel();
  ShowPlayerItemPanelAndHideCrownItem();
}

void UIManager::ShowBuyDiamondPanel() {
  BuyPlayerItem->ShowBuyDiamondPanel();
  ShowPlayerItemPanelAndHideCrownItem();
}

// Links the closing of the purchase panel to RevivePanel::ContinuePlay before pausing. The three
// methods below call this first, so the link exists by the time the offer can be closed.
void UIManager::HoldReviveCountdown() {
  BuyPlayerItem->onCloseAction.Add(*revivePanel, &RevivePanel::ContinuePlay);
  revivePanel->Pause();
}

void UIManager::ShowBuyEnergyPanelAndStopRevivePanelTimeCount() {
  HoldReviveCountdown();
  ShowBuyEnergyPanel();
}

void UIManager::ShowBuyRevivePanelAndStopRevivePanelTimeCount() {
  HoldReviveCountdown();
  ShowBuyRevivePanel();
}

void UIManager::ShowBuyDiamondPanelAndStopRevivePanelTimeCount() {
  HoldReviveCountdown();
  ShowBuyDiamondPanel();
}

void UIManager::CloseBuyItemPanel() {
  BuyPlayerItem->CloseBuyItemPanel();
  // Only the menu gets its usual bar back, without the revive item; elsewhere the bar is left as
  // it stands.
  if (InMenu()) ShowPlayerItemPanelAndHideReviveItem();
}

void UIManager::ShowUnlockStagePanel(const std::vector<UnlockStageParam>& rows) {
  unlockStagePanel->Show(rows);
}

void UIManager::HideUnlockStagePanel() { Hide(unlockStagePanel); }

bool UIManager::UnlockStagePanelIsDisplay() const { return unlockStagePanel->Owner().ActiveSelf(); }

void UIManager::UpdatelastMusic(Stage& stage) { stageMenuPanel->UpdateLastMusic(stage); }

void UIManager::ShowCongratulationPanel(const ItemGetData& item, bool showRewardAdButton,
                                        std::function<void()> closeAction) {
  congratulationPanel->Show(item, showRewardAdButton, std::move(closeAction));
  // The home screen's particles are switched off here but not turned on again; a caller that wants
  // them back can use closeAction.
  Game().CloseHomePartcilSysytem();
}

void UIManager::ShowDoubleRewardPanel(const ItemGetData& item) { doubleRewardPanel->Show(item); }

// The mission manager is reached through the menu panel, which is only deactivated during a stage,
// so the handle still leads to it.
void UIManager::MissionUP(const std::string& missionName, int amount) {
  stageMenuPanel->missionManager->ProssageUP(missionName, amount);
}

void UIManager::CloseUIFlower() { UIFlower->SetActive(false); }

}  // namespace game
