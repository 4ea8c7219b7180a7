/*
 * Keeps one handle for each panel, so that the rest of the game reaches its screens through a
 * single component. PreInit fills the first few handles, and Init then makes the stage, menu,
 * camera and reward groups. InitStageMenuHomePanel works on a panel made by Init, so it has to
 * come later. A handle must not be used before the call that fills it, apart from the two at the
 * end of the list, which wait for their first use.
 */
#pragma once

#include "game/prelude.h"

#include "game/core/queue/action_queue.h"

namespace game {

// Handles need only the names of these types here. A source file that calls into a panel must
// include that panel's own header.
class AnimElementPanel;
class BlockRaycastPanel;
class BuyGiftPanel;
class BuyPlayerItemManger;
class ChirFesRankTpsPanel;
class CongratulationPanel;
class DIYChooseMapPanel;
class DailyTaskPanel;
class DoubleRewardPanel;
class GameOverPanel;
class GetGiftPanel;
class LoadStagePanel;
class LocalMusicManager;
class LotteryPanel;
class MainTopPanel;
class MessagePanel;
class PKMessagePanel;
class PKStagePanel;
class PausePanel;
class PlayerData;
class PlayerItemPanel;
class PraisePanel;
class RevivePanel;
class SkinConfig;
struct Stage;
class StageConfig;
class StageControllerInputListener;
class StageMenuPanel;
class StagePlayerPanel;
class StartByTimeCountPanel;
class StartByWaitPlayerInputPanel;
class StorePanel;
class UnlockStagePanel;
class UnlockWithADTipsPanel;
class UnlockWithAdDailyPanel;
class VIPPanel;
class VIPSuccessPanel;
class WelcomeBackPanel;
struct ItemGetData;
struct UnlockStageParam;

/// The registry of panels. Each is made once from its template, and only shown and hidden after.
class UIManager final : public Component {
 public:
  // Looked up by name at the start of Init, so it is not yet set during PreInit.
  Handle<Object> root;
  // For a handle to a plain Object, Make stores the new instance itself. For a panel type it
  // stores the component found inside the instance, and Owner() leads from there to the object to
  // show or hide.
  Handle<Object> LoadPanel;
  Handle<MessagePanel> messagePanel;
  Handle<BlockRaycastPanel> allRaycastBlockCanvas;

  // The member has the same name as its type, so the type needs `game::` in front; inside the
  // class the bare name would mean the member.
  Handle<game::DIYChooseMapPanel> DIYChooseMapPanel;
  Handle<LoadStagePanel> loadStagePanel;
  Handle<StartByWaitPlayerInputPanel> startByWaitPlayerInputPanel;
  Handle<StartByTimeCountPanel> startByTimeCountPanel;
  Handle<StageControllerInputListener> stagePlayerListenerPanel;
  // Also holds stagePlayerPanel and stageTransitionAnimPanel. Those two are parts of this one
  // instance, so hiding or destroying it takes them along.
  Handle<Object> stageUpdateCanvasPanel;
  Handle<StagePlayerPanel> stagePlayerPanel;
  Handle<Object> stageTransitionAnimPanel;
  Handle<PausePanel> pausePanel;
  Handle<RevivePanel> revivePanel;
  Handle<Object> continueWherePlayerInputPanel;
  Handle<GameOverPanel> gameOverPanel;

  Handle<StageMenuPanel> stageMenuPanel;
  Handle<PlayerItemPanel> playerItemPanel;
  Handle<UnlockStagePanel> unlockStagePanel;
  Handle<MainTopPanel> toppopPanel;

  // Belongs to stageMenuPanel and is copied from it, so it has no template of its own in Init.
  Handle<StorePanel> storePanel;
  Handle<BuyPlayerItemManger> BuyPlayerItem;
  Handle<CongratulationPanel> congratulationPanel;
  Handle<DoubleRewardPanel> doubleRewardPanel;
  Handle<AnimElementPanel> animElementPanel;
  Handle<WelcomeBackPanel> welcomeBackPanel;
  Handle<UnlockWithAdDailyPanel> unlockWithADDailyPanel;
  Handle<Object> infiniteRevivePopupPanel;
  Handle<Object> removeAdpopupPanel;
  Handle<game::VIPPanel> VIPPanel;
  Handle<VIPSuccessPanel> VIPGETPanel;
  Handle<LotteryPanel> lotteryPanel;
  Handle<Object> lottery2Panel;
  Handle<GetGiftPanel> getGiftPanel;
  Handle<Object> festtippanel;
  Handle<ChirFesRankTpsPanel> chirFesRankTpsPanel;
  Handle<DailyTaskPanel> mDailyTaskPanel;
  Handle<BuyGiftPanel> mBuyGiftPanel;

  Handle<PKStagePanel> pkStagePlayerPanel;
  Handle<PKMessagePanel> pkMessagePanel;
  Handle<LocalMusicManager> loadmusic;
  Handle<Object> loadDIYSategPanel;

  /// Under the main camera.
  Handle<Object> UIFlower;
  // One of its children is switched on at creation, depending on whether the festival is open at
  // that moment.
  Handle<Object> Stars;
  Handle<Object> StartsEndless;
  Handle<Object> StarsRain;
  Handle<Object> baoxiang;

  /// None until first used.
  Handle<UnlockWithADTipsPanel> unlockWithADtipsPanel;
  Handle<PraisePanel> praisePanel;

  /// Makes the panels that start-up itself needs.
  void PreInit();
  // Call it once: the makers behind it do not look for earlier instances, so a second call would
  // add a second set of lasting objects and point the handles at that.
  void Init(PlayerData& playerData, SkinConfig& skins);
  // Uses stageMenuPanel, so Init must have run.
  void InitStageMenuHomePanel(PlayerData& playerData, StageConfig& stageConfig);

  // The underscore keeps the getter apart from the member, which already has the plain name.
  Handle<game::DIYChooseMapPanel> DIYChooseMapPanel_() const { return DIYChooseMapPanel; }
  Handle<UnlockWithADTipsPanel> GetUnlockWithADTipsPanel();
  void ShowPraisePanel();
  bool PraisePanelIsDisplay() const;

  void ShowMessageCanvas(const std::string& text, bool showCloseButton, bool toast, float keepTime);
  void HideMessageCanvas();

  void SetupPanelOnMenuScene2StageScene(bool diy, int stageID);
  void SetupPanelOnStageScene2MenuScene();
  void OnRestartStage();
  void ResetPanelOnRevive();
  void ShowLoadStagePanel();
  void HideLoadStagePanel();
  void HideLoadStageBackButton();
  void UpdateLoadStagePanel(int percent);

  void ShowPlayerItemPanelAndHideCrownItem();
  void ShowPlayerItemPanelAndHideReviveItem();
  void HidePlayerItemPanel();
  void UpdatePlayerItemPanelCrownText(int count);
  void UpdatePlayerItemPanelDiamondText(int count);
  void UpdateEnergyText(int count);
  // The same work as UpdateEnergyText, so a change there reaches the callers of both.
  void UpdatePlayerItemPanelEnergyTextAndHideTimeCount(int count) { UpdateEnergyText(count); }
  void UpdateStoreAndPlayerItemPanelReviveCoinsText(int count);
  Vec3 playerItemPanelDiamondPos() const;
  Handle<Object> playerItemPanelDiamondImageTransf() const;
  Handle<Object> playerItemPanelReviveTrans() const;
  Handle<Object> playerItemPanelEnergyTransf() const;
  /// A heart drops from the item bar. `endAction` runs after 0.5 s; the node ends after 1 s.
  ActionQueue::Node GetEnergyDeductNode(bool disableOnAnimEnd, std::function<void()> endAction);

  void ShowBuyEnergyPanel();
  void ShowBuyRevivePanel();
  void ShowBuyDiamondPanel();
  void ShowBuyEnergyPanelAndStopRevivePanelTimeCount();
  void ShowBuyRevivePanelAndStopRevivePanelTimeCount();
  void ShowBuyDiamondPanelAndStopRevivePanelTimeCount();
  void CloseBuyItemPanel();

  void ShowUnlockStagePanel(const std::vector<UnlockStageParam>& rows);
  void HideUnlockStagePanel();
  bool UnlockStagePanelIsDisplay() const;
  void UpdatelastMusic(Stage& stage);
  void ShowCongratulationPanel(const ItemGetData& item, bool showRewardAdButton,
                               std::function<void()> closeAction);
  void ShowDoubleRewardPanel(const ItemGetData& item);
  void MissionUP(const std::string& missionName, int amount);
  void CloseUIFlower();

 private:
  // Init calls these four in the order they are declared. The first two read the player's data
  // while they set up their panels.
  void MakeStagePanels(PlayerData& playerData);
  void MakeMenuPanels(PlayerData& playerData, SkinConfig& skins);
  void MakeCameraDecorations();
  void MakeRewardPanels();
  void HoldReviveCountdown();
};

}  // namespace game
