#pragma once

#include "game/prelude.h"

namespace game {

/// The item shop: diamonds, hearts and revives on three tabs.
class BuyPlayerItemManger final : public Component {
 public:
  Handle<Canvas> m_TabCanvas;
  Handle<Canvas> m_DiamondCanvas, m_EnergyCanvas, m_ReviveCanvas;
  Handle<Toggle> m_DiamondToggle, m_EnergyToggle, m_ReviveToggle;
  /// Where the gifts for an ad fly from.
  Handle<Object> freeDiamondPos, freeEnergyPos, freeRevivePos;
  Handle<Text> CurrenDiamondNum, CurrenEnergyNum, CurrenReviveNum;
  /// Take the place of a count while it is unlimited.
  Handle<Object> EnergyUnlimited, reviveUnlimited;

  /// Raised once the player has taken an offer, to put the first-time offers away.
  Signal<> firstPurchaseEvent;
  /// Raised at the next closing, and then cleared.
  Signal<> onCloseAction;

  bool IsOpen() const { return !m_Closed; }
  void ShowBuyDiamondPanel() { Open(*m_DiamondToggle); }
  void ShowBuyEnergyPanel() { Open(*m_EnergyToggle); }
  void ShowBuyRevivePanel() { Open(*m_ReviveToggle); }
  void CloseBuyItemPanel();
  void OnClickBuyItemPanelCloseButton();

  void UpdateCurrentDiamondNum(int num);
  void UpdateCurrentEnergyNum(int num);
  void UpdateCurrentReviveNum(int num);
  void ShowEnergyUnlimited(bool unlimited);
  void ShowReviveUnlimited(bool unlimited);

  /// Each counts a taken offer, and then grants it.
  void OnBuDiamondFinish(int count);
  void OnBuyEnergyFinish(int count);
  void OnBuyReviveFinish(int count);
  void OnBuyEnergyDayFinsih(int day);
  void OnBuyInfinteReviveFinish(float h);
  void RemoveAdas();

 private:
  void OnCreate() override;
  void Open(Toggle& tab);
  Task TaskOnPurchaseFinish();

  bool m_Closed = true;
  /// The counts shown last.
  int diamondNum = -1, energyNum = -1, reviveNum = -1;
};

}  // namespace game
