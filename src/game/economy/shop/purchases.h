#pragma once

#include "game/prelude.h"

namespace game {

/// Counts the offers taken, and grants the packs.
class Purchases {
 public:
  /// Raised for each counted offer, before its contents are granted.
  Signal<> purchaseSuccessEvents;

  void OnPurchaseSuccess();
  void AddPurchaseSuccessListerer(const Tracked& owner, std::function<void()> action);
  bool isFirstPurchase() const;

  void OnBuyDiamondFinish(int count);
  void OnBuyHeartFinish(int count);
  void OnBuyReviveFinish(int count);
  void OnBuyHeartDayFinish(int day);
  void OnBuyInfinteReviveFinish(float h);

  /// Whether the buy-item panel is open.
  bool IsShowStorePanel() const;
};

}  // namespace game
