#pragma once

#include "game/prelude.h"

namespace game {

/// Switches between the pages of the menu, and shows the item bar over them.
class MenuPages {
 public:
  Signal<> onCloseSettingAction;

  void ShowHomePanel();
  void CloseHomePanel();
  /// Goes home from any page, to the top of the list.
  void ToTop();
  void ShowStorePanel();
  void CloseStorePanel();
  void ShowSettingPanel();
  void CloseSettingPanel();
  void ClosePKPanel();
  void CloseLocalMusicPanel();
  void ShowFestRankPanel();

  void OpenHomePartcilSysytem();
  void CloseHomePartcilSysytem();

  /// With the counters that suit the game state.
  void ShowPlayerItemPanel();
  void ClosePlayerItemPanel();
  void ShowBuyEnergyPanel();
  void ShowBuyDiamondPanel();
  void ShowBuyRevivePanel();
  void CloseBuyItemPanel();

  void RemovePurchaseSuccessListerer(const Tracked& owner);
};

}  // namespace game
