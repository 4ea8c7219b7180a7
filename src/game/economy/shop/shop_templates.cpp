/*
 * Builds the item shop, with its hearts, diamonds and revives pages, and two pop-ups that each
 * sell a single offer. The page builders share the helpers for pack cards, banners and ad gifts,
 * and store handles to what they make in the BuyPlayerItemManger on the shop's root, which works
 * the pages from then on. Take buttons lead to PresentOffer with the offer's id, while ad gifts go
 * through an AdsEvent on their own button. The builders are reached only by template name, through
 * the registrations at the end.
 */
#include "game/ads/ads_event.h"
#include "game/ads/remove_ads.h"
#include "game/economy/context.h"
#include "game/economy/shop/buy_player_item_manger.h"
#include "game/economy/shop/offers.h"
#include "game/economy/shop/shop_pages.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

using AdName = PushEventButton::AdButton;

/// Over the result and revive screens, from which it opens too, and under the item bar.
constexpr int kShopOrder = kit::order::kDialog + 15;

// The click keeps `id` as a view and not as a copy, so the characters behind it must outlive the
// button, as those of a string literal do.
kit::ButtonWidget Offers(kit::ButtonWidget button, Tracked& owner, std::string_view id) {
  return button.OnClick(owner, [id] { PresentOffer(id); });
}

/// Shows what an offer holds, and swaps the first-time form for the normal one when that is over.
void ShowContents(BuyPlayerItemManger& shop, const Offer& offer, Handle<Text> label,
                  Handle<Object> badge) {
  // The first-time form is shown at once and the normal one waits for the event. The capture
  // copies the offer, because callers pass a local that is gone by the time the event is raised.
  // The label owns the subscription.
  offer.FirstTimeForm().Contents().ShowIn(*label);
  shop.firstPurchaseEvent.Add(*label, [=] {
    offer.Contents().ShowIn(*label);
    badge->SetActive(false);
  });
}

kit::BadgeWidget FirstTimeBadge(kit::Node card) {
  const auto badge = kit::Badge(card, "first_offer_bonus", kit::kGold, kit::kOnGold, 28);
  return badge.Named("FirstTime");
}

// Adds one card for each id, from left to right in the order given. Each id must be one that
// FindOffer knows, since its result is dereferenced directly.
void AddPacks(BuyPlayerItemManger& shop, kit::Node page,
              std::initializer_list<std::string_view> ids) {
  const auto row = kit::Row(page).Named("Packs");
  for (const auto id : ids) {
    const Offer offer = *FindOffer(id);
    const auto card = kit::Card(row).Named(std::string(id)).Size(320, 500);
    kit::Hero(card, offer.picture, 240, kit::kViolet).CentreAt(kit::kTop, 0, -170);
    const auto amount = kit::Label(card, {}, 60).Size(280, 76).OneLine().At(kit::kBottom, 0, 146);
    ShowContents(shop, offer, amount, FirstTimeBadge(card).CentreAt(kit::kTop, 0, -4));
    Offers(kit::PrimaryButton(card, "Get").Size(264, 104).At(kit::kBottom, 0, 28), shop, id);
  }
}

// Adds a full-width offer and returns its take button, so that a caller can hang more on it, as
// the remove-ads banner does. The id must be known to FindOffer.
kit::ButtonWidget AddOfferBanner(BuyPlayerItemManger& shop, kit::Node page, std::string_view id) {
  const Offer offer = *FindOffer(id);
  const auto card =
      Banner(page, offer.picture, offer.Title(), offer.Contents(), 220).Named(std::string(id));
  // An offer without a first-time amount keeps the contents that Banner already wrote and gets no
  // badge. The hint is found as the last Text under the card, so this has to come before the
  // button below, which brings a text of its own.
  if (offer.firstAmount > 0) {
    Text& hint = *card.GetObject().GetAllInChildren<Text>().back();
    ShowContents(shop, offer, hint, FirstTimeBadge(card).CentreAt(kit::kTopRight, -170, -4));
  }
  return Offers(kit::QuietButton(card, "Get").Small().At(kit::kRight, -28), shop, id);
}

void AddRemoveAdsBanner(BuyPlayerItemManger& shop, kit::Node page) {
  const auto button = AddOfferBanner(shop, page, offer::kRemoveAds);
  button.Add<RemoveAdsButton>();
}

/// A gift for an ad. `request` is given the picture that it flies from, and that is the result.
Handle<Object> AddAdGift(kit::Node page, std::string_view picture, int amount, AdName reportedAs,
                         std::function<void(AdsEvent&, Handle<Object>)> request) {
  const auto card =
      Banner(page, picture, kit::Literal(fmt::format("+{}", amount)), "video_gift_hint");
  // The flight starts from the card's first child, so this relies on Banner adding its picture
  // before anything else.
  const Handle<Object> start = card.Named("AdGift").GetObject().Child(0);
  const auto button = kit::AdButton(card, "free_button").Named("Free").Small().At(kit::kRight, -28);
  AdsEvent& ads = button.Add<AdsEvent>(reportedAs);
  // The AdsEvent that the click captures by reference is also the click's owner, and it sits on
  // the button itself. `start` and `request` are copied, since they are only arguments here.
  button.OnClick(ads, [&ads, start, request] { request(ads, start); });
  return start;
}

// What a page builder hands over to the shop's manager. The hearts and revives pages pass on all
// of the stock's handles; the diamond page passes on the count alone.
struct Page {
  Handle<Canvas> canvas;
  Handle<Object> column;
  Handle<Text> count;
  Handle<Object> unlimited;
};

// Lays out what the pages have in common: a canvas of its own for each, and a column that starts
// below the title and the tabs with the player's stock on top. The stock's text starts empty and
// its infinity sign hidden, and both are left to the manager, which gets their handles.
Page AddPage(kit::Node panel, std::string name, std::string_view icon) {
  const auto canvas = kit::SubCanvas(panel, std::move(name));
  const auto column = kit::Column(canvas, 28).At(kit::kTop, 0, -410);
  const auto stock = kit::Amount(column, icon, {}, 72).Named("Stock").Height(120);
  const Handle<Text> count = stock.Label();
  return {canvas, column, count,
          kit::Icon(stock, kit::icon::kInfinity, 96).Named("Unlimited").Hidden()};
}

// The diamond gift hands its starting point straight to the ad call, so unlike the other two pages
// it pushes no start or target beforehand.
void AddDiamondPage(BuyPlayerItemManger& shop, kit::Node panel) {
  const Page page = AddPage(panel, "DiamondPage", art::kDiamondIcon);
  page.canvas->Owner().Add<BuyDiamondPanel>();
  shop.m_DiamondCanvas = page.canvas;
  shop.CurrenDiamondNum = page.count;
  AddPacks(shop, page.column, {"diamonds_200", "diamonds_460", "diamonds_1000"});
  shop.freeDiamondPos =
      AddAdGift(page.column, art::kDiamond, AdsEvent::kShopDiamonds, AdName::AD2041_520,
                [](AdsEvent& ads, Handle<Object> start) { ads.ShowReward_FreeDiamonds(start); });
  AddOfferBanner(shop, page.column, offer::kPackage);
  AddRemoveAdsBanner(shop, page.column);
}

void AddHeartPage(BuyPlayerItemManger& shop, kit::Node panel) {
  const Page page = AddPage(panel, "EnergyPage", art::kHeartIcon);
  page.canvas->Owner().Add<BuyEnergyPanel>();
  shop.m_EnergyCanvas = page.canvas;
  shop.CurrenEnergyNum = page.count;
  shop.EnergyUnlimited = page.unlimited;
  AddPacks(shop, page.column, {"hearts_40", "hearts_90", offer::kUnlimitedHearts});
  shop.freeEnergyPos =
      AddAdGift(page.column, art::kHeart, AdsEvent::kShopHearts, AdName::AD2040_520,
                [](AdsEvent& ads, Handle<Object> start) {
                  // Both ends of the flight are set before the ad is asked for, because
                  // ShowReward_FreeHearts takes no arguments that could carry them. The target is
                  // looked up at the click and not while the page is being built.
                  ads.PushHeartStartTransf(start);
                  ads.PushHeartTargetTransf(Game().PlayerItemPanelEnergyImageTransf());
                  ads.ShowReward_FreeHearts();
                });
  AddOfferBanner(shop, page.column, offer::kPackage);
  AddRemoveAdsBanner(shop, page.column);
}

void AddRevivePage(BuyPlayerItemManger& shop, kit::Node panel) {
  const Page page = AddPage(panel, "RevivePage", art::kReviveIcon);
  // A plain ShopPage is enough here, as the free revive is asked for through AdsEvent and the page
  // has no gift method of its own.
  page.canvas->Owner().Add<ShopPage>();
  shop.m_ReviveCanvas = page.canvas;
  shop.CurrenReviveNum = page.count;
  shop.reviveUnlimited = page.unlimited;
  AddPacks(shop, page.column, {"revives_30", "revives_50", "revives_70"});
  shop.freeRevivePos =
      AddAdGift(page.column, art::kRevive, AdsEvent::kShopRevives, AdName::AD2042_520,
                [](AdsEvent& ads, Handle<Object> start) {
                  ads.PushReviveStartTransf(start);
                  ads.PushReviveTargetTransf(Game().PlayerItemPanelReviveImageTransf());
                  ads.ShowReward_BuyItemPanel_FreeRevive();
                });
  // Unlimited revives come as a banner because the three pack cards are taken up by amounts; on
  // the hearts page the unlimited offer is itself the third card.
  AddOfferBanner(shop, page.column, offer::kUnlimitedRevives);
  AddOfferBanner(shop, page.column, offer::kPackage);
}

// The manager sits on the root and only the child panel starts hidden, so hiding the shop does not
// switch off the manager along with it. The handles to the tabs and pages are all filled in before
// this returns.
void BuildItemShop(Object& root) {
  auto& shop = root.Add<BuyPlayerItemManger>();
  const auto panel = kit::Screen(root.AddChild("Panel"), kShopOrder).Hidden();
  panel.Add<kit::Appear>(1.f);
  shop.m_TabCanvas = panel;
  kit::Backdrop(panel).Solid();
  kit::Title(panel, "Item shop").Size(720, 100).At(kit::kTop, 0, -170);
  kit::CloseButton(panel)
      .At(kit::kTopRight, -kit::kMargin, -174)
      .OnClick(shop, &BuyPlayerItemManger::OnClickBuyItemPanelCloseButton);

  const auto tabs = kit::Tabs(panel).At(kit::kTop, 0, -296);
  shop.m_EnergyToggle = tabs.Tab("Hearts");
  shop.m_DiamondToggle = tabs.Tab("Diamonds");
  shop.m_ReviveToggle = tabs.Tab("Revives");
  AddHeartPage(shop, panel);
  AddDiamondPage(shop, panel);
  AddRevivePage(shop, panel);
}

/// One offer as a pop-up of its own; gives its take button.
kit::ButtonWidget BuildOfferPopup(Object& root, std::string_view id, const kit::Words& hint,
                                  PushEventType clickEvent) {
  // The id must be known to FindOffer, whose result is dereferenced directly.
  const Offer offer = *FindOffer(id);
  const kit::Dialog dialog(root, offer.Title());
  Prize(dialog, offer.picture);
  dialog.Body(hint);
  // The take button gets two actions: this report of the click, and PresentOffer, which Offers
  // adds at the end. Neither hides the pop-up, unlike the two buttons below.
  const auto take = dialog.PrimaryButton("Get").OnClick(root, [clickEvent] { Report(clickEvent); });
  HideOnClick(dialog.TextButton("Later"), root);
  HideOnClick(dialog.CloseButton(), root);
  // Built hidden, so whoever wants the pop-up has to activate its root.
  root.SetActive(false);
  return Offers(take, root, id);
}

void BuildUnlimitedRevivesPopup(Object& root) {
  BuildOfferPopup(root, offer::kUnlimitedRevives, "revive_offer_hint",
                  PushEventType::Click_207_2InfiniteRevive);
}

void BuildRemoveAdsPopup(Object& root) {
  const auto take =
      BuildOfferPopup(root, offer::kRemoveAds, "no_ads_hint", PushEventType::Click_207_2RemoveAd);
  take.Add<PushClickRemoveAdsPanel>().panel = "207_2";
  // Once the offer is taken the pop-up stays up beneath the received panel: its box in the middle.
  auto& helper = root.Add<RemovePopupADOffHelper>();
  // The box to be moved is found as the take button's parent, so the button has to stay a direct
  // child of it.
  helper.resetPosition = take.GetObject().Parent();
  // The helper owns the subscription that captures it by reference, so the two belong to the same
  // object.
  take.Add<RemoveAdsButton>().onRemovePopAdSuccess.Add(
      helper, [&helper] { helper.ResetPositionOnBuySuccess(); });
}

// The names are the keys by which the templates are asked for, so changing one here means changing
// each place that asks for it. Registration happens while the program's statics are set up.
const RegisteredTemplate kShop("pfb_BuyPlayerItemPanel", BuildItemShop);
const RegisteredTemplate kRevives("pfb_1HourInfiniteRevivePopupPanel", BuildUnlimitedRevivesPopup);
const RegisteredTemplate kNoAds("pfb_RemoveAdPopupPanel", BuildRemoveAdsPopup);

}  // namespace

}  // namespace game
