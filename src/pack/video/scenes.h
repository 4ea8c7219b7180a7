#pragma once

#include "pack/video/canvas.h"

namespace pack {

/// The guides show four taps, and their last frame leads into their first.
constexpr double kGuideSeconds = 2.88;
constexpr double kAdSeconds = 5;

void DrawLineGuide(Canvas& canvas, double time);
void DrawSnakeGuide(Canvas& canvas, double time);
/// A taste of each map type, then three crowns.
void DrawHouseAd(Canvas& canvas, double time);

}  // namespace pack
