/*
 * Creates the game's panels from their named templates and stores them in the manager's handles.
 * Most go through Make, which also keeps the new object alive across scene changes. Parts of a
 * larger panel, such as the store or the stage player panel, are taken from their parent once that
 * exists, so the order of lines matters there. The camera decorations take another path: they
 * become children of the main camera.
 */
#include "game/core/shortcuts.h"
#include "game/core/ui/block_raycast_panel.h"
#include "game/core/ui/message_panel.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/chir_fes_rank_tps_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/items/congratulation_panel.h"
#include "game/economy/rewards/anim_element_panel.h"
#include "game/economy/rewards/double_reward_panel.h"
#include "game/economy/rewards/unlock_with_ad_daily_panel.h"
#include "game/economy/rewards/welcome_back_panel.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/economy/skins/store_panel.h"
#include "game/economy/vip/vip_panel.h"
#include "game/economy/wheel/get_gift_panel.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/home/player_item_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/home/widgets/main_top_panel.h"
#include "game/home/widgets/unlock_stage_panel.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/modes/pk/pk_message_panel.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/stage/stage_controller_input_listener.h"
#include "game/stage_ui/diy_choose_map_panel.h"
#include "game/stage_ui/load_stage_panel.h"
#include "game/stage_ui/pause_panel.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/revive_panel.h"
#include "game/stage_ui/stage_player_panel.h"
#include "game/stage_ui/start_by_time_count_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"

namespace game {
namespace {

// Init finds the child by the name "Root", so the two strings must stay equal.
const RegisteredTemplate kTemplate("pfb_UIManager", [](Object& root) {
  root.Add<UIManager>();
  root.AddChild("Root");
});

/// Makes a panel that outlives scene changes.
template <class T>
void Make(Handle<T>& panel, std::string_view templateName) {
  // The template's root object is what is kept, so everything below it survives a scene change
  // too, wherever the component sits.
  Object& object = Instantiate(templateName);
  object.KeepAcrossScenes();
  // Decided at compile time: a plain Object is the instance itself, and the component search is
  // not even compiled for it.
  if constexpr (std::is_same_v<T, Object>) {
    panel = object;
  } else {
    panel = object.GetInChildren<T>();
  }
}

}  // namespace

// Needs neither player data nor skins, so these three panels can exist before either is loaded.
void UIManager::PreInit() {
  Make(LoadPanel, "pfb_LoadPanel");
  Make(messagePanel, "pfb_MessagePanel");
  Make(allRaycastBlockCanvas, "pfb_AllRaycastBlock");
  // Starts closed, so that it is in the way only after some code opens it.
  allRaycastBlockCanvas->Close();
}

// The player data and the skins are used here to configure the game over panel and the store's
// buttons, so both must be loaded before the call.
void UIManager::Init(PlayerData& playerData, SkinConfig& skins) {
  root = Owner().Find("Root");
  MakeStagePanels(playerData);
  MakeMenuPanels(playerData, skins);
  MakeCameraDecorations();
  MakeRewardPanels();
  // No handle is stored for this one, so it cannot be reached through the manager.
  Instantiate("pfb_EndlessCanvas").KeepAcrossScenes();
}

void UIManager::MakeStagePanels(PlayerData& playerData) {
  Make(gameOverPanel, "pfb_GameOverPanel");
  // Hidden first and configured after; the handle still works while its object is inactive.
  gameOverPanel->Owner().SetActive(false);
  gameOverPanel->LoadPopButtonConfig(playerData.NewEndPopButtonConfig());
  Make(stagePlayerListenerPanel, "pfb_StageControllerInputListener");
  Make(stageUpdateCanvasPanel, "pfb_StagePanelUpdateCanvas");
  // This panel and the transition below are inside the canvas just made, so they must come after
  // it, and they are kept across scenes along with it.
  stagePlayerPanel = stageUpdateCanvasPanel->GetInChildren<StagePlayerPanel>();
  // Found by its name in the template, so renaming that child breaks this lookup.
  stageTransitionAnimPanel = stageUpdateCanvasPanel->Find("StageTransitionPanel");
  Make(pkStagePlayerPanel, "pfb_PKStagePanelUpdateCanvas");
  Make(pkMessagePanel, "pfb_PKMessagePanel");
  Make(pausePanel, "pfb_StagePanelPausePanel");
  Make(startByWaitPlayerInputPanel, "pfb_StartByWaitPlayerInputPanel");
  Make(startByTimeCountPanel, "pfb_StartByTimeCountPanel");
  Make(revivePanel, "pfb_StagePanelRevivePanel");
  Make(continueWherePlayerInputPanel, "pfb_ContinueWherePlayerInputPanel");
}

void UIManager::MakeMenuPanels(PlayerData& playerData, SkinConfig& skins) {
  Make(stageMenuPanel, "pfb_StageMenuPanelRoot");
  // The store has to be initialised before its handle is copied and used below. Made any other
  // way, it would be a second store, apart from the menu's own.
  stageMenuPanel->InitStorePanel();
  stageMenuPanel->InitSettingPanel();
  storePanel = stageMenuPanel->storePanel;
  storePanel->InitShowSkinButton(playerData, skins.dataList);
  Make(welcomeBackPanel, "pfb_Welcome Back Panel");
  Make(unlockWithADDailyPanel, "pfb_UnlockWitchADStageDaily");
  Make(toppopPanel, "pfb_MainTopPanel");
  Make(festtippanel, "pfb_FestTipPanel");
  Make(loadDIYSategPanel, "pfb_LoadDIYStagePanel");
  Make(playerItemPanel, "pfb_NewPlayerItemPanel");
  Make(DIYChooseMapPanel, "pfb_DIYChooseMapPanel");
  Make(loadmusic, "pfb_LocalMusic");
  Make(BuyPlayerItem, "pfb_BuyPlayerItemPanel");
  Make(congratulationPanel, "pfb_CongratulationPanel");
  Make(unlockStagePanel, "pfb_UnlockStagePanel");
  Make(chirFesRankTpsPanel, "pfb_ChirFesRankTpsPanel");
  Make(doubleRewardPanel, "pfb_DoubleRewardPanel");
  // Places it after the siblings that exist at this moment. The call does nothing about the order
  // of panels made later, such as the next one.
  doubleRewardPanel->Owner().SetAsLastSibling();
  Make(loadStagePanel, "pfb_LoadStagePanel");
}

// These objects hang under the camera's object, so they move with it and share its lifetime, and
// none of them is marked to be kept by itself. The camera must exist already, since its owner is
// taken straight away.
void UIManager::MakeCameraDecorations() {
  Facade& facade = Game();
  Object* camera = &facade.cacheMainCamera().Owner();
  UIFlower = Instantiate("UIflower", camera);
  UIFlower->SetActive(false);
  Stars = Instantiate("pfb_star", camera);
  Stars->SetActive(true);
  // Child 2 is for an open festival and child 1 for any other time. The choice is made once, here,
  // and the check skips a template that lacks that child.
  if (Object* seasonal = Stars->Child(facade.ISFest_Open() ? 2 : 1)) seasonal->SetActive(true);
  StartsEndless = Instantiate("pfb_endlessStar", camera);
  StarsRain = Instantiate("StarRainold", camera);
  baoxiang = Instantiate("baoxiang", camera);
}

// Nothing here hides these panels, so whether one starts out visible is up to its template and its
// own code.
void UIManager::MakeRewardPanels() {
  Make(VIPPanel, "pfb_VIPPanelRoot");
  Make(VIPGETPanel, "pfb_VIPGETPanel");
  Make(animElementPanel, "pfb_AnimElementPanel");
  Make(lotteryPanel, "pfb_Lottery_Panel");
  Make(lottery2Panel, "pfb_Lottery2_Panel");
  Make(getGiftPanel, "pfb_GetGift Panel");
  Make(infiniteRevivePopupPanel, "pfb_1HourInfiniteRevivePopupPanel");
  Make(removeAdpopupPanel, "pfb_RemoveAdPopupPanel");
  Make(mDailyTaskPanel, "pfb_DailyTaskPanel");
  Make(mBuyGiftPanel, "pfb_BuyGiftPanel");
}

// Kept apart from Init, as it needs the stage configuration as well. The menu panel must have been
// made by then.
void UIManager::InitStageMenuHomePanel(PlayerData& playerData, StageConfig& stageConfig) {
  stageMenuPanel->InitHomePanel(playerData, stageConfig);
}

}  // namespace game
