/*
 * Holds the table of offers, reads offer ids and opens the confirmation sheet. `PresentOffer`
 * writes the first-time form into the id as a suffix, and `FindOffer` reads it back when the offer
 * is taken, so the id alone carries that choice.
 */
#include "game/economy/shop/offers.h"

#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "platform/services.h"

namespace game {
namespace {

using enum Offer::Kind;

constexpr std::string_view kFirstTimeSuffix = "_first";
constexpr std::string_view kNewerPrefix = "v2_";
constexpr int kVipDays = 7;

// Each row gives id, kind, picture, amount and first-time amount; a row without the last has no
// first-time form. Ids must be unique, as the search stops at the first match, and must not
// themselves begin with "v2_" or end in "_first", which `FindOffer` strips.
constexpr Offer kOffers[] = {
    {"diamonds_200", Diamonds, art::kDiamond, 200, 400},
    {"diamonds_460", Diamonds, art::kSomeDiamonds, 460, 800},
    {"diamonds_1000", Diamonds, art::kManyDiamonds, 1000, 2000},
    {"hearts_40", Hearts, art::kHeart, 40, 80},
    {"hearts_90", Hearts, art::kManyHearts, 90, 180},
    {"revives_30", Revives, art::kRevive, 30, 60},
    {"revives_50", Revives, art::kSomeRevives, 50, 100},
    {"revives_70", Revives, art::kManyRevives, 70, 140},
    {offer::kUnlimitedHearts, HeartDays, art::kUnlimitedHearts, 1, 2},
    {offer::kUnlimitedRevives, ReviveHours, art::kUnlimitedRevives, 1, 2},
    {offer::kPackage, Package, art::kPackage, 3},
    {offer::kVip, Vip, art::kVip, kVipDays},
    {offer::kRemoveAds, RemoveAds, art::kNoAds},
    {"remove_ads_popup", RemoveAds, art::kNoAds},
};

}  // namespace

std::string_view Offer::Title() const {
  // Indexed by `Kind`, so the order must follow the enum. The package's title names its 3 hours in
  // fixed text, apart from the amount in the table.
  constexpr std::string_view kByKind[] = {
      "Diamonds",          "Hearts",         "Revives", "Unlimited hearts",
      "Unlimited revives", "3-hour package", "VIP",     "Remove Pop-up ADs"};
  return kByKind[static_cast<int>(kind)];
}

kit::Words Offer::Contents() const {
  switch (kind) {
    // Tells only 1 from everything else, which fits the table's amounts of 1 and 2.
    case HeartDays: return amount == 1 ? "1 day" : "2 days";
    case ReviveHours: return amount == 1 ? "1 hour" : "2 hours";
    case Package: return "package_hint";
    // Fixed text that has to be kept in step with `kVipDays`.
    case Vip: return "7 days";
    case RemoveAds: return "no_ads_hint";
    default: return kit::Literal(fmt::format("x{}", amount));
  }
}

Offer Offer::FirstTimeForm() const {
  Offer form = *this;
  if (firstAmount > 0) form.amount = firstAmount;
  return form;
}

std::optional<Offer> FindOffer(std::string_view id) {
  // "v2_hearts_40_first" loses its prefix, then its suffix, and is looked up as "hearts_40",
  // giving 80 hearts.
  if (id.starts_with(kNewerPrefix)) id.remove_prefix(kNewerPrefix.size());
  const bool firstTime = id.ends_with(kFirstTimeSuffix);
  if (firstTime) id.remove_suffix(kFirstTimeSuffix.size());

  const auto offer = std::ranges::find(kOffers, id, &Offer::id);
  // A first-time id is refused when its row has no such form: "package_3h_first" finds the package
  // but yields nothing.
  if (offer == std::end(kOffers) || (firstTime && offer->firstAmount == 0)) return std::nullopt;
  // The views in the returned offer point at the table's literals, so it may outlive the `id`
  // passed in.
  return firstTime ? offer->FirstTimeForm() : *offer;
}

void PresentOffer(std::string_view id) {
  auto offer = FindOffer(id);
  if (!offer) return Log::Error("There is no offer {}", id);
  const bool firstTime = offer->firstAmount > 0 && Game().isFirstPurchase();
  if (firstTime) offer = offer->FirstTimeForm();

  platform::Services::Current().offers->Present({
      .id = fmt::format("{}{}", offer->id, firstTime ? kFirstTimeSuffix : ""),
      .title = offer->Title(),
      .contents = offer->Contents(),
      .picture = std::string(offer->picture),
      .period =
          offer->kind == Vip ? std::optional(TimeSpan::FromDays(offer->amount)) : std::nullopt,
  });
}

}  // namespace game
