/*
 * Grants whatever is taken on the platform's offer sheet, and watches for the end of VIP. A taken
 * id is resolved by `FindOffer`, and its kind decides which facade call grants it. The object is
 * kept across scenes, so both jobs carry on from the menu into a stage.
 */
#include "game/economy/shop/offer_grant_listener.h"

#include "game/economy/context.h"
#include "game/economy/shop/offers.h"
#include "platform/services.h"

namespace game {
namespace {

const std::string kNoPanel = "None";

platform::Offers& Sheet() { return *platform::Services::Current().offers; }

void RemoveAds() {
  const ItemGetData item{ItemType::RemoveAD, 1};
  // Reading the name also resets it, so it counts for one grant only. A later grant that no pop-up
  // led to finds "None", and neither reports nor closes anything.
  const std::string panel = std::exchange(OfferGrantListener::ClickRemoveAdPanel, kNoPanel);
  if (panel == kNoPanel) return Game().GetItem(item, false);
  Report(PushEventType::RemoveAds, {{"p", panel}});
  Game().GetItem(item, true, false, [] { Game().CloseRemoveAdPopupPanel(); });
}

const RegisteredTemplate kListener("pfb_OfferGrantListener", [](Object& root) {
  root.Add<OfferGrantListener>();
  root.KeepAcrossScenes();
});

}  // namespace

void OfferGrantListener::OnOfferTaken(const std::string& id) {
  const auto offer = FindOffer(id);
  if (!offer) return;
  Facade& game = Game();
  // The first-time form is already worked out here: "diamonds_200_first" arrives with 400,
  // "diamonds_200" with 200.
  const int amount = offer->amount;
  switch (offer->kind) {
    case Offer::Kind::Diamonds: return game.OnBuyDiamondFinish(amount);
    case Offer::Kind::Hearts: return game.OnBuyHeartFinish(amount);
    case Offer::Kind::Revives: return game.OnBuyReviveFinish(amount);
    // The amount means days here and hours in the next case; the item type alone tells them apart.
    case Offer::Kind::HeartDays: return game.GetItem({ItemType::InfHeart, amount}, true);
    case Offer::Kind::ReviveHours:
      return game.GetItem({ItemType::InfRevive, amount}, true, false,
                          [] { Game().CloseInfiniteRevivePopupPanel(); });
    case Offer::Kind::Package:
      return game.UpdateItemPackageExpirationTime(TimeSpan::FromHours(amount));
    case Offer::Kind::Vip: return game.ShowVIPGETPanel();
    case Offer::Kind::RemoveAds: return RemoveAds();
  }
}

void OfferGrantListener::OnCreate() {
  Sheet().onTaken.Add(*this, &OfferGrantListener::OnOfferTaken);
  StartTask(WatchVipPeriod());
}

Task OfferGrantListener::WatchVipPeriod() {
  for (;;) {
    // The period is forgotten only once VIP has ended, so quitting in between cannot keep it. It
    // never ends under a stage that it may have opened.
    if (InMenu() && Sheet().SubscriptionOver()) {
      // Ending takes two passes: the first cancels VIP, and a later one, finding it gone, forgets
      // the period.
      Game().IsVIP() ? Game().CancelVIP() : Sheet().ForgetSubscription();
    }
    co_await WaitSeconds(1);
  }
}

}  // namespace game
