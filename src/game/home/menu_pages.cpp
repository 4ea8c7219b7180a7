/*
 * Switches the menu between home, store and settings by activating their objects, with the falling
 * stars on for home and off for the other two. No current page is recorded: going home closes the
 * PK, store and settings pages itself, while opening the store or the settings closes only home.
 * The item bar and the buy panels are passed on to the UI manager's panels.
 */
#include "game/home/menu_pages.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/economy/festival/chir_fes_rank_tps_panel.h"
#include "game/economy/skins/store_panel.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/modes/pk/pk_panel.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

// Dereferenced without a test, so the stage menu panel must exist before a page is switched.
StageMenuPanel& Menu() { return *Panels().stageMenuPanel; }

}  // namespace

void MenuPages::ShowHomePanel() {
  Facade& game = Game();
  Menu().ToHomeTap();
  // Comes before the snow count and the list are refreshed below, so that they show its outcome.
  game.TryUnlockStageWithSnow();
  if (game.ISFest_Open() && Profile().MainToppop() == 0) game.ShowtoppopPanel();
  ClosePKPanel();
  CloseStorePanel();
  CloseSettingPanel();

  HomePanelStageButtonPool& home = *Menu().newHomePanel;
  home.Owner().SetActive(true);
  home.SnowCount->SetText(std::to_string(Profile().SnowFlower()));
  home.ShowUpdate();
  OpenHomePartcilSysytem();
}

void MenuPages::CloseHomePanel() { Menu().newHomePanel->Owner().SetActive(false); }

void MenuPages::ToTop() {
  ShowHomePanel();
  Menu().newHomePanel->childMusicListPanel->ToTop();
}

void MenuPages::ShowStorePanel() {
  CloseHomePanel();
  CloseHomePartcilSysytem();
  Game().TryUnlockSkin();
  Menu().Owner().SetActive(true);
  Menu().storePanel->Owner().SetActive(true);
  ShowPlayerItemPanel();
}

void MenuPages::CloseStorePanel() { Menu().storePanel->Owner().SetActive(false); }

void MenuPages::ShowSettingPanel() {
  CloseHomePanel();
  CloseHomePartcilSysytem();
  Menu().settingPanel->SetActive(true);
}

// The signal fires on each call, even if the settings were not open. ShowHomePanel calls this
// every time, so listeners must cope with repeats.
void MenuPages::CloseSettingPanel() {
  Menu().settingPanel->SetActive(false);
  onCloseSettingAction();
}

void MenuPages::ClosePKPanel() {
  // The PK page may be null, unlike the other pages here, which are used untested.
  if (const auto page = Menu().GetPKPanel()) page->Close();
}

void MenuPages::CloseLocalMusicPanel() { Panels().loadmusic->Owner().SetActive(false); }

void MenuPages::ShowFestRankPanel() {
  PushEventButton::PushEvent("xmas_show_ranking");
  Panels().chirFesRankTpsPanel->Owner().SetActive(true);
}

void MenuPages::OpenHomePartcilSysytem() {
  // Outside the menu the stars stay as they are, whoever asks for them.
  if (Game().uiManager && InMenu()) {
    Panels().StarsRain->SetActive(true);
  }
}

void MenuPages::CloseHomePartcilSysytem() { Panels().StarsRain->SetActive(false); }

void MenuPages::ShowPlayerItemPanel() {
  if (InMenu()) {
    Panels().ShowPlayerItemPanelAndHideReviveItem();
  } else {
    Panels().ShowPlayerItemPanelAndHideCrownItem();
  }
}

void MenuPages::ClosePlayerItemPanel() { Panels().HidePlayerItemPanel(); }
void MenuPages::ShowBuyEnergyPanel() { Panels().ShowBuyEnergyPanel(); }
void MenuPages::ShowBuyDiamondPanel() { Panels().ShowBuyDiamondPanel(); }
void MenuPages::ShowBuyRevivePanel() { Panels().ShowBuyRevivePanel(); }
void MenuPages::CloseBuyItemPanel() { Panels().CloseBuyItemPanel(); }

void MenuPages::RemovePurchaseSuccessListerer(const Tracked& owner) {
  Game().purchaseSuccessEvents.Remove(owner);
}

}  // namespace game
