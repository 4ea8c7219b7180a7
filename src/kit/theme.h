#pragma once

#include "engine/ui/graphic.h"

namespace kit {

using namespace engine;

inline constexpr Color kInk = Color::Hex(0x0d0b26);
inline constexpr Color kNight = Color::Hex(0x15113f);
inline constexpr Color kBar = Color::Hex(0x100d33);
inline constexpr Color kPanel = Color::Hex(0x241f5c);
inline constexpr Color kCard = Color::Hex(0x2e2870);
inline constexpr Color kCardLit = Color::Hex(0x3b3390);
inline constexpr Color kViolet = Color::Hex(0x5a3fd6);
inline constexpr Color kText = Color::Hex(0xf7f4ff);
inline constexpr Color kMuted = Color::Hex(0xaba4dd);
inline constexpr Color kGold = Color::Hex(0xffcb47);
inline constexpr Color kIce = Color::Hex(0x63d5ff);
inline constexpr Color kRose = Color::Hex(0xff5d8f);
inline constexpr Color kMint = Color::Hex(0x3fe0b5);
/// Text and glyphs on the bright fills.
inline constexpr Color kOnPrimary = Color::Hex(0x2b0a1e);
inline constexpr Color kOnMint = Color::Hex(0x062a24);
inline constexpr Color kOnGold = Color::Hex(0x3a2500);
inline constexpr Color kHairline = kWhite.WithAlpha(0.1f);
inline constexpr Color kGlass = kWhite.WithAlpha(0.12f);
/// The hollow of a counter, a track or a field.
inline constexpr Color kWell = kInk.WithAlpha(0.6f);
/// A white glyph's tint for a mark that is not earned yet.
inline constexpr Color kUnearned = kWhite.WithAlpha(0.18f);

inline constexpr Paint kPrimaryPaint{Color::Hex(0xffc45c), Color::Hex(0xff6f91)};
inline constexpr Paint kAdPaint{kMint, kIce};

/// Type sizes.
inline constexpr float kSmall = 34;
inline constexpr float kBody = 44;
inline constexpr float kHeading = 52;
inline constexpr float kTitle = 68;
inline constexpr float kFigure = 150;

inline constexpr float kCardRadius = 44;
inline constexpr float kDialogRadius = 64;
/// A radius that makes a pill or a circle of any box.
inline constexpr float kRound = 10000;
inline constexpr float kMargin = 36;
inline constexpr float kGap = 24;
/// Between the screen's side margins.
inline constexpr float kContentWidth = 1008;

inline constexpr BoxStyle kCardStyle{.fill = kCard, .radius = kCardRadius, .line = kHairline};
/// The card that is chosen, or today's.
inline constexpr BoxStyle kLitCardStyle{.fill = kCardLit,
                                        .radius = kCardRadius,
                                        .line = kGold,
                                        .lineWidth = 5,
                                        .glow = kGold.WithAlpha(0.5f)};
inline constexpr BoxStyle kWellStyle{
    .fill = kWell, .radius = kRound, .line = kWhite.WithAlpha(0.13f)};

/// Canvas orders, with room between them. Among equals, the one shown last is on top.
namespace order {
inline constexpr int kBackdrop = -100;
inline constexpr int kPage = 0;
inline constexpr int kHud = 100;
inline constexpr int kBar = 200;
inline constexpr int kDialog = 300;
inline constexpr int kPopUp = 400;
inline constexpr int kFly = 500;
inline constexpr int kLoading = 600;
inline constexpr int kAd = 700;
inline constexpr int kToast = 800;
inline constexpr int kBlocker = 900;
}  // namespace order

}  // namespace kit
