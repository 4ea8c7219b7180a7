#pragma once

#include "game/prelude.h"

namespace game {

/// The sprites of the goods. The first eight are also the wheel's prize pictures, by number.
namespace art {
inline constexpr std::string_view kHeart = "Lottery00";
inline constexpr std::string_view kManyHearts = "Lottery01";
inline constexpr std::string_view kDiamond = "Lottery02";
inline constexpr std::string_view kSomeDiamonds = "Lottery03";
inline constexpr std::string_view kManyDiamonds = "Lottery04";
inline constexpr std::string_view kRevive = "Lottery05";
inline constexpr std::string_view kUnlimitedRevives = "Lottery06";
inline constexpr std::string_view kUnlimitedHearts = "Lottery07";
inline constexpr std::string_view kSomeRevives = "goods_revives_some";
inline constexpr std::string_view kManyRevives = "goods_revives_many";
inline constexpr std::string_view kNoAds = "goods_no_ads";
inline constexpr std::string_view kSnow = "goods_snow";
inline constexpr std::string_view kVip = "goods_vip";
inline constexpr std::string_view kPackage = "goods_package";
inline constexpr std::string_view kGift = "goods_gift";

// Small, to stand beside an amount or to fly.
inline constexpr std::string_view kDiamondIcon = "Icon_Diamond";
inline constexpr std::string_view kHeartIcon = "icon_topbar_hearts";
inline constexpr std::string_view kReviveIcon = "icon_topbar_hearts 1";
inline constexpr std::string_view kSnowIcon = "icon_snow";
}  // namespace art

}  // namespace game
