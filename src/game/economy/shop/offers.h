#pragma once

#include "game/prelude.h"

namespace game {

/// The ids of the offers that are made outside the item shop too.
namespace offer {
inline constexpr std::string_view kUnlimitedHearts = "unlimited_hearts";
inline constexpr std::string_view kUnlimitedRevives = "unlimited_revives";
inline constexpr std::string_view kPackage = "package_3h";
inline constexpr std::string_view kVip = "vip_7d";
inline constexpr std::string_view kRemoveAds = "remove_ads";
}  // namespace offer

/// Something that the player may take, and what it grants.
struct Offer {
  enum class Kind { Diamonds, Hearts, Revives, HeartDays, ReviveHours, Package, Vip, RemoveAds };

  std::string_view id;
  Kind kind;
  std::string_view picture;
  int amount = 1;
  /// The amount of its first-time form; 0 when it has none.
  int firstAmount = 0;

  /// Its name, as a localization key.
  std::string_view Title() const;
  /// How much it holds: "460", "2 days".
  kit::Words Contents() const;
  Offer FirstTimeForm() const;
};

/// Also reads the first-time form, an id with "_first" after it, and the newer family of ids,
/// which have "v2_" in front.
std::optional<Offer> FindOffer(std::string_view id);

/// Opens the confirmation sheet for an offer, in its first-time form while that applies. Taking it
/// there is granted by `OfferGrantListener`, and needs nothing more of the caller.
void PresentOffer(std::string_view id);

}  // namespace game
