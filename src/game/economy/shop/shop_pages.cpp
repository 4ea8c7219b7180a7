/*
 * Passes the shop pages' buttons on to the facade, and turns a gift into an item of the page's own
 * kind: diamonds on one page, energy on the other.
 */
#include "game/economy/shop/shop_pages.h"

#include "game/economy/context.h"

namespace game {

void ShopPage::ToBuyDiamond() { Game().ShowBuyDiamondPanel(); }
void ShopPage::ToBuyEnergy() { Game().ShowBuyEnergyPanel(); }
void ShopPage::ToBuyRevive() { Game().ShowBuyRevivePanel(); }
void ShopPage::ClosePanel() { Game().CloseBuyItemPanel(); }

void BuyDiamondPanel::OnBuyEnergyFinish(int count) {
  Game().GetItem({ItemType::Diamond, count}, true);
}

void BuyEnergyPanel::OnBuyEnergyFinish(int count) {
  Game().GetItem({ItemType::Energy, count}, true);
}

}  // namespace game
