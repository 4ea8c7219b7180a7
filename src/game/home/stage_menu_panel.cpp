/*
 * Runs the main menu: it switches pages as tabs are toggled, counts those switches towards an
 * interstitial, and keeps the home page's record and stage locks up to date. A tab's toggle calls
 * its `On...Tab` method, which marks the tab and has the facade open or close the page. The last
 * page opened leaves its pair of facade calls in `openAction` and `closeAction`, so that it closes
 * and reopens along with the menu. `InitHomePanel` has to run before the missions tab or any of
 * the stage methods is used, since they dereference what it sets.
 */
#include "game/home/stage_menu_panel.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/data/stage_color_config.h"
#include "game/data/stage_config.h"
#include "game/economy/missions/mission_manager.h"
#include "game/economy/skins/store_panel.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/scroll/top_tip_helper.h"
#include "game/modes/pk/pk_panel.h"
#include "game/services/push_event_button.h"
#include "game/services/toast.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

using UnlockType = Stage::UnlockType;

// Holds a pointer to a member of the panel, so one constant table can serve to reach each tab's
// handle through `this->*look.tab`.
struct TabLook {
  Handle<Object> StageMenuPanel::* tab;
  const char* selected;
  const char* unselected;
};

/// In the order of `StageMenuPanel::Tab`.
constexpr TabLook kTabLooks[] = {
    {&StageMenuPanel::hometab, "icon_Bottom bar_home@2x", "icon_Bottom bar_home02@2x"},
    {&StageMenuPanel::pkTab, "spr_tab_pk_selected", "spr_tab_pk_normal"},
    {&StageMenuPanel::Storetab, "icon_Bottom bar_store@2x", "icon_Bottom bar_store02@2x"},
    {&StageMenuPanel::Settingtab, "icon_Bottom bar_setting@2x", "icon_Bottom bar_setting02@2x"},
    {&StageMenuPanel::musicListTab, "spr_tab_missions_selected", "spr_tab_missions_normal"},
};

// From a count of 0, the first change makes 1 and does nothing more; the second makes 2 and tries
// for an ad.
constexpr int kTabsPerInterstitial = 2;
/// What the count of tab changes reads once the day's interstitial has been shown.
constexpr int kInterstitialShown = -1;
constexpr float kQuitPressSeconds = 0.5f;

Object& InstantiateKept(std::string_view name) {
  Object& page = Instantiate(name);
  page.KeepAcrossScenes();
  return page;
}

void ReportPageWithAd(const char* event, const char* adButton) {
  PushEventButton::PushEvent(event);
  PushEventButton::PushEvent(PushEventType::ad_shouldshow, {{"p", adButton}});
  PushEventButton::PushEvent(PushEventType::ad_buttonshow, {{"p", adButton}});
}

}  // namespace

void StageMenuPanel::InitHomePanel(PlayerData& playerData, StageConfig& config) {
  Facade& game = Game();
  stageConfig = &config;
  newHomePanel = InstantiateKept("pfb_NewHomePanel").Get<HomePanelStageButtonPool>();
  // Made before the home panel is initialised, because both variants of `Init` take it.
  Object& moreSongs = Instantiate("MoreSongs", &newHomePanel->contentNode->Owner());
  newHomePanel->childMusicListPanel->allPageMoreSong = moreSongs;
  if (game.ISNew_Unlock()) {
    newHomePanel->Init_NewUnlock(config, moreSongs);
  } else {
    newHomePanel->Init(config, moreSongs);
  }

  // The menu is still hidden, but covers and VIP status must be followed from now on.
  EventHandler::RegisterEvent(EventConst::Subscription, *this, &StageMenuPanel::OnSubscription);
  EventHandler::RegisterEvent(EventConst::CancelSubscription, *this,
                              &StageMenuPanel::OnCancelSubscription);
  EventHandler::RegisterEvent(EventConst::OnStageImageLoaded, *this, [this](int id) {
    // Covers of other stages raise this event too. Once the awaited one is shown the id is back to
    // -1, and later events pass by.
    if (id == loadStageImageID) ShowAwaitedCover();
  });

  for (const auto& record : {newHomePanel->CD, newHomePanel->Fest_CD}) {
    record->onClick.Add(*this, [] { Game().OnClickTopPlayBtn(); });
  }
  newHomePanel->ShowFestivalLook(game.ISFest_Open());

  // The saved id may name a stage that the config does not have. The fallback is saved first, so
  // the lookup below already uses it.
  if (!config.HasStageID(playerData.LastMusicID())) {
    playerData.SetLastMusicID(MenuMusic::kFallbackStageID);
  }
  Stage* last = config.Item(playerData.LastMusicID());
  if (last && game.ClipType == ClipType::Game) UpdateLastMusic(*last);

  // Found by name among the menu's children, where `BuildStageMenuPanel` puts it.
  missionManager = Owner().Find("MissionsPanel")->Get<MissionManager>();
  missionManager->Init(playerData);
  newHomePanel->ShowUpdate();
}

void StageMenuPanel::InitStorePanel() {
  storePanel = InstantiateKept("pfb_StorePanelRoot").GetInChildren<StorePanel>();
}

void StageMenuPanel::InitSettingPanel() { settingPanel = InstantiateKept("pfb_SettingPanel"); }

Handle<PKPanel> StageMenuPanel::GetPKPanel() {
  if (!pkPanel) {
    pkPanel = InstantiateKept("pfb_PKPanel").GetInChildren<PKPanel>();
    // The panel gets the dot on the menu's own PK tab. This happens once, as later calls return
    // the panel already made.
    pkPanel->red = pkRed;
  }
  return pkPanel;
}

void StageMenuPanel::OnStart() {
  // A newer version may have been noticed before this listener exists, so the flag is checked as
  // well as the event followed.
  if (Game().showSettingRed4UpdateHint) settingDot->SetActive(true);
  EventHandler::RegisterEvent(EventConst::NewVersion, *this,
                              [this](const NewVersionData&) { settingDot->SetActive(true); });
  StoretabRed->SetActive(Profile().StoreTabRed() == 1);
  ToHomeTap();
}

void StageMenuPanel::OnEnable() {
  // Empty until `ToHomeTap` or a tab sets it, so an enable before `OnStart` opens nothing here.
  if (openAction) (Game().*openAction)();
  if (loadStageImageID != -1) ShowAwaitedCover();
}

void StageMenuPanel::OnDisable() {
  // `OnQuit` clears the pair, so a disable after it no longer calls into the facade.
  if (closeAction) (Game().*closeAction)();
}

void StageMenuPanel::OnHomeTab(bool on) {
  // Marking Home as chosen and setting the action pair are not done here; `ToHomeTap` does both.
  if (!on) return LeaveHome();
  UpdateTabInsCount();
  Game().ShowHomePanel();
  ReportPageWithAd("Show_201", "home_diamond");
}

void StageMenuPanel::OnPKTab(bool on) {
  if (!OpenPage(Tab::PK, on, &Facade::ShowPKPanel, &Facade::ClosePKPanel)) return;
  PushEventButton::PushEvent(PushEventType::click_pktab);
}

void StageMenuPanel::OnStoreTab(bool on) {
  if (!OpenPage(Tab::Store, on, &Facade::ShowStorePanel, &Facade::CloseStorePanel)) return;
  // Clears only the saved flag, so that the dot stays off at the next start. The dot on screen is
  // hidden by `StoretabRedenabled`, which is bound to the tab's click.
  Profile().SetStoreTabRed(0);
  ReportPageWithAd("Show_202", "skin_diamond");
}

void StageMenuPanel::OnSettingsTab(bool on) {
  if (!OpenPage(Tab::Settings, on, &Facade::ShowSettingPanel, &Facade::CloseSettingPanel)) return;
  settingDot->SetActive(false);
  PushEventButton::PushEvent("Show_203");
}

void StageMenuPanel::OnMissionsTab(bool on) {
  // Does not use `OpenPage`: the missions panel is a child of the menu, so it needs no facade
  // calls to hide and return with it. This change of tab is not counted towards the interstitial
  // either.
  Mark(Tab::Missions, on);
  missionManager->Owner().SetActive(on);
  // The home page can be up while another tab's toggle is on, and then nothing else closes it.
  if (on) LeaveHome();
}

bool StageMenuPanel::OpenPage(Tab tab, bool on, PageAction open, PageAction close) {
  Facade& game = Game();
  Mark(tab, on);
  // The closing half leaves the action pair alone. Going from Store to Settings, the pair ends up
  // as that of Settings whichever of the two toggles reports first.
  if (!on) {
    (game.*close)();
    return false;
  }
  UpdateTabInsCount();
  (game.*open)();
  LeaveHome();
  openAction = open;
  closeAction = close;
  if (game.ISFest_Open() && TopTipHelper::instance) TopTipHelper::instance->OnorOff(true);
  return true;
}

// Can run twice in one change of tab, once from Home's toggle going off and once from the page
// that opens, so it has to bear repetition.
void StageMenuPanel::LeaveHome() {
  Mark(Tab::Home, false);
  Game().CloseHomePanel();
}

void StageMenuPanel::ToHomeTap() {
  for (const Tab tab : {Tab::Home, Tab::PK, Tab::Store, Tab::Settings, Tab::Missions}) {
    Mark(tab, tab == Tab::Home);
  }
  // Empty until `InitHomePanel` has run.
  if (missionManager) missionManager->Owner().SetActive(false);
  // However the home page came up, it is the one to close and reopen with the menu.
  openAction = &Facade::ShowHomePanel;
  closeAction = &Facade::CloseHomePanel;
}

void StageMenuPanel::Mark(Tab tab, bool selected) {
  // The enum value is the index: `Tab::Store` is 2 and picks the third row. A new tab needs its
  // row at the same position.
  const TabLook& look = kTabLooks[static_cast<int>(tab)];
  Object& plate = *(this->*look.tab);
  Object& icon = *plate.Child(0);
  RectTransform::Of(plate).SetSize(selected ? Vec2(165, 187) : Vec2(140, 155));
  RectTransform::Of(icon).SetSize(Vec2(selected ? 200 : 188));
  // Only the plate's image is switched off, so the icon, which is a child, stays visible on tabs
  // not chosen.
  plate.Get<Image>()->SetEnabled(selected);
  icon.Get<Image>()->sprite = Game().GetSprite(selected ? look.selected : look.unselected);
}

void StageMenuPanel::ChanggeTabColorFollowSceneColor(int Colorid) {
  const SpriteRef& plate = StageManager::stageColorConfig->At(Colorid).NowTapBG;
  // Plates that are switched off get the new sprite too, so `Mark` only has to enable them later.
  for (const TabLook& look : kTabLooks) (this->*look.tab)->Get<Image>()->sprite = plate;
}

void StageMenuPanel::UpdateTabInsCount() {
  Facade& game = Game();
  PlayerData& player = Profile();
  if (!game.CanPlayInsAd() || game.IsVIP() || game.IsNewUser()) return;
  // Must come before the increment, which would turn -1 into 0 and start the count afresh.
  if (player.TabInsCount() == kInterstitialShown) return;
  player.SetTabInsCount(player.TabInsCount() + 1);
  if (player.TabInsCount() < kTabsPerInterstitial) return;

  const EventParams placement{{"ins", AdsConst::tabIns}};
  PushEventButton::PushEvent(PushEventType::ADInsertTAB);
  PushEventButton::PushEvent(PushEventType::adinsert_shouldshow, placement);
  // With no ad ready the count stays at 2 or more, so the next change of tab tries again.
  if (!AdsManager::Instance().IsInterstitialReady(AdsConst::tabIns)) {
    return PushEventButton::PushEvent(PushEventType::ADInsert_call_fail, placement);
  }
  game.DisableBlockUIRaycastPanel();
  PushEventButton::PushEvent(PushEventType::ADInsert_call, placement);
  // Set when the ad is requested, before the event that shows it, so the request alone uses up the
  // turn.
  player.SetTabInsCount(kInterstitialShown);
  EventHandler::ExecuteEvent(EventConst::ShowInsAD, AdsConst::tabIns);
}

void StageMenuPanel::UpdateLastMusic(Stage& stage) {
  // A serial number "12" and a name "Song" give "12. Song"; without a number the name stands
  // alone.
  LastMusic()->SetText(stage.Serialnumber.empty() ? stage.stageName
                                                  : stage.Serialnumber + ". " + stage.stageName);
  loadStageImageID = stage.id;
  ShowAwaitedCover();
}

void StageMenuPanel::ShowAwaitedCover() {
  // Needs `loadStageImageID` to be a stage in the config, as the lookup is not checked. Callers
  // therefore set it first or test it against -1.
  const SpriteRef cover = stageConfig->Item(loadStageImageID)->stageimage;
  newHomePanel->CDMusicImage->sprite = cover ? cover : StageButtonUI::defaultStageSprite;
  if (cover) {
    loadStageImageID = -1;
  } else {
    // The default cover stays up meanwhile, and the id is kept so that the image-loaded event or
    // the next `OnEnable` comes back here.
    Game().TryLoadStageImage(loadStageImageID);
  }
}

Handle<Text> StageMenuPanel::LastMusic() const { return newHomePanel->LastMusicText; }

void StageMenuPanel::UnlockStageUI(int id) {
  Stage* stage = stageConfig->Item(id);
  // VIP stages are left to `OnSubscription`, which also records them in the player data.
  if (!stage || stage->unlockType == UnlockType::VIP) return;
  stage->unlocked = true;
  newHomePanel->UnlockStage(id);
}

int StageMenuPanel::GetStageDiamondNum(int id) const {
  const Stage* stage = stageConfig->Item(id);
  return stage ? stage->diamondMaxNum : 0;
}

void StageMenuPanel::OnSubscription() {
  for (const auto& [id, stage] : stageConfig->stagedic) {
    const UnlockType kind = stage->unlockType;
    if (kind == UnlockType::VIP) {
      stage->unlocked = true;
      Profile().SetStageUnlocked(id, 1);
      newHomePanel->UnlockVIPStage(id);
    } else if (!stage->unlocked && (kind == UnlockType::Buy || kind == UnlockType::AD)) {
      // Nothing is recorded, so these lock again when VIP ends.
      UnlockStageUI(id);
    }
  }
}

void StageMenuPanel::OnCancelSubscription() {
  Facade& game = Game();
  PlayerData& player = Profile();
  for (const auto& [id, stage] : stageConfig->stagedic) {
    const bool owned = player.GetStageUnlocked(id) == 1;
    if (stage->unlockType == UnlockType::VIP) {
      player.SetStageUnlocked(id, 0);
      stage->unlocked = false;
      newHomePanel->ResetVIPStage(id);
    } else if (stage->unlockType == UnlockType::Buy && !owned) {
      stage->unlocked = false;
      newHomePanel->ResetDiamondStage(id);
    } else if (stage->unlockType == UnlockType::AD && !owned) {
      stage->unlocked = false;
      newHomePanel->ResetADStage(id);
    }
  }
  // Has to follow the loop, which has just erased the records of VIP stages. If the last song was
  // one of them, the menu moves to the fallback stage and its music.
  if (player.GetStageUnlocked(player.LastMusicID()) != 1) {
    game.UpdateLastMusic(MenuMusic::kFallbackStageID);
    game.ChangeBGMPlayState(MenuMusic::kFallbackStageID, true);
  }
  game.CancelVIPUIRefresh();
}

void StageMenuPanel::Update() {
  if (!Ui::BackFree()) return;
  // A press at 10.0 shows the toast, and one at 10.3 quits. One at 10.5 or later is too late and
  // counts as a new first press.
  if (finalClikTime && Time::Now() - *finalClikTime < kQuitPressSeconds) return Quit();
  finalClikTime = Time::Now();
  ShowToast(3, "Double click to quit");
}

void StageMenuPanel::Quit() {
  Facade& game = Game();
  Log::Info("Quit");
  // The login time and the pushes are dealt with before `Loop::Quit`.
  game.UpdateFinalLoginTime();
  game.CallPushEnergyLogic();
  if (game.ISFest_Open()) {
    game.ChristmasRewardPush1();
    game.ChristmasRewardPush2();
  } else {
    game.DailyRewardPush();
  }
  Loop::Quit();
}

}  // namespace game
