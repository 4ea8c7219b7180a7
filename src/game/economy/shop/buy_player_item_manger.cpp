/*
 * Runs the item shop, where each tab's toggle switches its own canvas on and off. `Open` and
 * `CloseBuyItemPanel` share `m_Closed`, so the work of opening and closing runs once however often
 * they are called. Finished purchases are counted and granted through the facade, and the first
 * one raises `firstPurchaseEvent`.
 */
#include "game/economy/shop/buy_player_item_manger.h"

#include "game/economy/context.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

void ShowCount(Text& text, int& shown, int count) {
  // `exchange` stores the new count and returns the old one, so the text is rewritten only on a
  // change. The fields start at -1, so even a first count of 0 is written.
  if (std::exchange(shown, count) != count) text.SetText(std::to_string(count));
}

void GrantPack(ItemType type, int count) {
  Game().OnPurchaseSuccess();
  Game().GetItem({type, count}, true);
}

void ReportTab(const char* number, const char* adPlace) {
  Report("Show_204", {{"p", number}});
  // A null place marks a tab without an ad to report, as the revive tab is.
  if (adPlace) ReportAdOnOffer(adPlace);
}

}  // namespace

void BuyPlayerItemManger::OnCreate() {
  const auto bind = [this](Toggle& tab, Handle<Canvas> page, const char* number,
                           const char* adPlace) {
    page->SetEnabled(false);
    tab.SetOnWithoutNotify(false);
    // Captures copies, because `bind`'s parameters are gone when the toggle changes. The two
    // strings are literals and outlive the handler.
    tab.onValueChanged.Add(*this, [=](bool on) {
      page->SetEnabled(on);
      if (on) ReportTab(number, adPlace);
    });
  };
  bind(*m_DiamondToggle, m_DiamondCanvas, "1", "store_diamond");
  bind(*m_ReviveToggle, m_ReviveCanvas, "2", nullptr);
  bind(*m_EnergyToggle, m_EnergyCanvas, "0", "store_heart");
  SetShown(m_TabCanvas, false);

  // With the first purchase already made, the event is raised at once. Otherwise a listener waits
  // for one purchase, removes itself and raises it then.
  if (!Game().isFirstPurchase()) return firstPurchaseEvent();
  Game().AddPurchaseSuccessListerer(*this, [this] {
    Game().purchaseSuccessEvents.Remove(*this);
    StartTask(TaskOnPurchaseFinish());
  });
}

Task BuyPlayerItemManger::TaskOnPurchaseFinish() {
  // Waits out the frame, so the code that runs straight after the purchase still finds the
  // first-time offers in place.
  co_await EndOfFrame();
  firstPurchaseEvent();
}

void BuyPlayerItemManger::Open(Toggle& tab) {
  // Only a closed shop needs its frame and unlimited marks refreshed; while it is open, a call
  // just changes the tab.
  if (std::exchange(m_Closed, false)) {
    SetShown(m_TabCanvas, true);
    ShowEnergyUnlimited(!Game().HeartIsExpiration());
    ShowReviveUnlimited(!Game().ReviveIsExpiration());
  }
  tab.SetOn(true);
}

void BuyPlayerItemManger::CloseBuyItemPanel() {
  if (std::exchange(m_Closed, true)) return;
  SetShown(m_TabCanvas, false);
  // Each toggle hides its page through the handler bound in `OnCreate`, and the next opening can
  // turn one on afresh.
  for (const auto& tab : {m_ReviveToggle, m_EnergyToggle, m_DiamondToggle}) tab->SetOn(false);
  // The signal is emptied before it is raised, so a listener added during the call is kept for the
  // next closing.
  std::exchange(onCloseAction, {})();
  Game().ShowPlayerItemPanel();
}

void BuyPlayerItemManger::OnClickBuyItemPanelCloseButton() { Game().CloseBuyItemPanel(); }

void BuyPlayerItemManger::UpdateCurrentDiamondNum(int num) {
  ShowCount(*CurrenDiamondNum, diamondNum, num);
}
void BuyPlayerItemManger::UpdateCurrentEnergyNum(int num) {
  ShowCount(*CurrenEnergyNum, energyNum, num);
}
void BuyPlayerItemManger::UpdateCurrentReviveNum(int num) {
  ShowCount(*CurrenReviveNum, reviveNum, num);
}

void BuyPlayerItemManger::ShowEnergyUnlimited(bool unlimited) {
  EnergyUnlimited->SetActive(unlimited);
  SetShown(CurrenEnergyNum, !unlimited);
}

void BuyPlayerItemManger::ShowReviveUnlimited(bool unlimited) {
  reviveUnlimited->SetActive(unlimited);
  SetShown(CurrenReviveNum, !unlimited);
}

void BuyPlayerItemManger::OnBuDiamondFinish(int count) { GrantPack(ItemType::Diamond, count); }
void BuyPlayerItemManger::OnBuyEnergyFinish(int count) { GrantPack(ItemType::Energy, count); }
void BuyPlayerItemManger::OnBuyReviveFinish(int count) { GrantPack(ItemType::Revive, count); }

void BuyPlayerItemManger::OnBuyEnergyDayFinsih(int day) {
  Game().OnPurchaseSuccess();
  // The unlimited packs skip `GetItem` and hand the facade a length in ticks.
  Game().UpdateExpirationTime4Heart(TimeSpan::FromDays(day).ticks);
}

void BuyPlayerItemManger::OnBuyInfinteReviveFinish(float h) {
  Game().OnPurchaseSuccess();
  Game().UpdateExpirationTime4Revive(TimeSpan::FromHours(h).ticks);
}

void BuyPlayerItemManger::RemoveAdas() { Game().SetRemovePopAds(true); }

}  // namespace game
