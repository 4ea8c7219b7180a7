#pragma once

#include "game/prelude.h"

namespace game {

/// The canvas orders of the screens over a stage. All lie below the item bar.
inline constexpr int kStartOrder = kit::order::kHud + 40;
inline constexpr int kReviveOrder = kit::order::kHud + 50;
inline constexpr int kResultOrder = kit::order::kHud + 60;

/// A hand that taps, with a ripple at its fingertip, which is the widget's centre.
kit::Place TappingHand(kit::Node parent);

/// Words on a dark pill, which can be read over any stage.
kit::Place Prompt(kit::Node parent, const kit::Words& words);

/// Shows a stage's cover, or the stand-in for one that has not loaded, and its name.
void ShowSong(int stageID, Image& cover, Text& name);

}  // namespace game
