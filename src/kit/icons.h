/*
 * Names the icon sprites as constants, so that code passes a symbol to the builders instead of
 * typing a string. A misspelt constant fails to compile, but the string inside it is not checked
 * there and has to match the sprite's name exactly. The groups tell how the art is coloured, and
 * so whether a caller should tint it. As views of string literals the constants stay valid for the
 * whole run, and `inline` gives all the sources that include them one definition.
 */
#pragma once

#include <string_view>

/// The sprites in content/art/icons.
namespace kit::icon {

// In their own colours.
inline constexpr std::string_view kCrown = "icon_crown";
// `Counter`, `Amount` and `Tile` name no colour when they draw their icon, which suits this group.
// A glyph from the white group is meant to get its colour from the caller.
inline constexpr std::string_view kCup = "icon_cup";
inline constexpr std::string_view kDiamond = "icon_diamond";
inline constexpr std::string_view kHeart = "icon_heart";
inline constexpr std::string_view kRevive = "icon_revive";
inline constexpr std::string_view kSnowflake = "icon_snowflake";
inline constexpr std::string_view kGift = "icon_gift";
inline constexpr std::string_view kWheel = "icon_wheel";
inline constexpr std::string_view kVip = "icon_vip";

// White, for tinting.
inline constexpr std::string_view kPlay = "icon_play";
inline constexpr std::string_view kPause = "icon_pause";
inline constexpr std::string_view kVideo = "icon_video";
inline constexpr std::string_view kHome = "icon_home";
inline constexpr std::string_view kBolt = "icon_bolt";
inline constexpr std::string_view kBag = "icon_bag";
inline constexpr std::string_view kFlag = "icon_flag";
inline constexpr std::string_view kGear = "icon_gear";
inline constexpr std::string_view kClose = "icon_close";
inline constexpr std::string_view kBack = "icon_back";
inline constexpr std::string_view kNext = "icon_next";
// The tick of a claimed tile, drawn at 0.6 of its mint disc: 50.4 on a disc of 84.
inline constexpr std::string_view kCheck = "icon_check";
// The plus of a counter, at the same share: 27.6 on a disc of 46.
inline constexpr std::string_view kPlus = "icon_plus";
inline constexpr std::string_view kMinus = "icon_minus";
inline constexpr std::string_view kLock = "icon_lock";
inline constexpr std::string_view kRetry = "icon_retry";
inline constexpr std::string_view kMusic = "icon_music";
inline constexpr std::string_view kSound = "icon_sound";
inline constexpr std::string_view kMute = "icon_mute";
inline constexpr std::string_view kVibration = "icon_vibration";
inline constexpr std::string_view kGlobe = "icon_globe";
inline constexpr std::string_view kShare = "icon_share";
inline constexpr std::string_view kStar = "icon_star";
inline constexpr std::string_view kFavourite = "icon_favourite";
inline constexpr std::string_view kFavouriteFilled = "icon_favourite_filled";
inline constexpr std::string_view kRank = "icon_rank";
inline constexpr std::string_view kTrash = "icon_trash";
inline constexpr std::string_view kInfinity = "icon_infinity";
inline constexpr std::string_view kClock = "icon_clock";
inline constexpr std::string_view kInfo = "icon_info";
inline constexpr std::string_view kDownload = "icon_download";
inline constexpr std::string_view kCloud = "icon_cloud";
inline constexpr std::string_view kNoAds = "icon_no_ads";
inline constexpr std::string_view kHand = "icon_hand";
inline constexpr std::string_view kArrowUp = "icon_arrow_up";
inline constexpr std::string_view kUser = "icon_user";
inline constexpr std::string_view kCalendar = "icon_calendar";
inline constexpr std::string_view kWarning = "icon_warning";
inline constexpr std::string_view kShield = "icon_shield";
inline constexpr std::string_view kDocument = "icon_document";
inline constexpr std::string_view kHeadphones = "icon_headphones";
inline constexpr std::string_view kSearch = "icon_search";
inline constexpr std::string_view kTasks = "icon_tasks";
// This and the next two are the tintable counterparts of `kCrown`, `kCup` and `kDiamond`; choose
// them where the icon must take the colour of its surroundings.
inline constexpr std::string_view kCrownGlyph = "icon_crown_glyph";
inline constexpr std::string_view kCupGlyph = "icon_cup_glyph";
inline constexpr std::string_view kDiamondGlyph = "icon_diamond_glyph";

// White, for particles and rings.
inline constexpr std::string_view kSparkle = "sparkle";
inline constexpr std::string_view kSoftDot = "soft_dot";
inline constexpr std::string_view kSoftRing = "soft_ring";
// One sprite serves for any amount: `ProgressRing` colours it and sets a radial fill, which shows
// a part of it.
inline constexpr std::string_view kProgressRing = "progress_ring";

}  // namespace kit::icon
