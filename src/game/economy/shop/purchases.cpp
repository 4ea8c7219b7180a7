/*
 * Counts each successful purchase in the player's profile, then tells the listeners, and passes
 * the finished packs on to the buy-item panel, which does the granting.
 */
#include "game/economy/shop/purchases.h"

#include "game/economy/context.h"
#include "game/economy/shop/buy_player_item_manger.h"

namespace game {

void Purchases::OnPurchaseSuccess() {
  // The count is saved before the event is raised, so a listener that asks isFirstPurchase()
  // during the very first purchase already gets false (0 has become 1).
  Profile().SetPurchaseCount(Profile().PurchaseCount() + 1);
  purchaseSuccessEvents();
}

void Purchases::AddPurchaseSuccessListerer(const Tracked& owner, std::function<void()> action) {
  purchaseSuccessEvents.Add(owner, std::move(action));
}

bool Purchases::isFirstPurchase() const { return Profile().PurchaseCount() == 0; }

void Purchases::OnBuyDiamondFinish(int count) { Panels().BuyPlayerItem->OnBuDiamondFinish(count); }
void Purchases::OnBuyHeartFinish(int count) { Panels().BuyPlayerItem->OnBuyEnergyFinish(count); }
void Purchases::OnBuyReviveFinish(int count) { Panels().BuyPlayerItem->OnBuyReviveFinish(count); }
void Purchases::OnBuyHeartDayFinish(int day) { Panels().BuyPlayerItem->OnBuyEnergyDayFinsih(day); }

void Purchases::OnBuyInfinteReviveFinish(float h) {
  Panels().BuyPlayerItem->OnBuyInfinteReviveFinish(h);
}

bool Purchases::IsShowStorePanel() const { return Panels().BuyPlayerItem->IsOpen(); }

}  // namespace game
