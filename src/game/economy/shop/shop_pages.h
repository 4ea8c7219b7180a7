#pragma once

#include "game/prelude.h"

namespace game {

/// What every page of the item shop can do.
class ShopPage : public Component {
 public:
  void ToBuyDiamond();
  void ToBuyEnergy();
  void ToBuyRevive();
  void ClosePanel();
};

/// The shop's diamond page. Its gifts count as no offer.
class BuyDiamondPanel final : public ShopPage {
 public:
  void GetFreeDiamondByReward() { OnBuyEnergyFinish(1); }
  void OnBuyEnergyFinish(int count);
};

/// The shop's heart page. Its gifts count as no offer.
class BuyEnergyPanel final : public ShopPage {
 public:
  void GetFreeEnergyByReward() { OnBuyEnergyFinish(1); }
  void OnBuyEnergyFinish(int count);
};

}  // namespace game
