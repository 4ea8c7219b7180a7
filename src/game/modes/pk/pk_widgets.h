#pragma once

#include "game/prelude.h"

#include "game/modes/pk/pk_rules.h"

namespace game {

/// The player is ice and on the left; the opponent is rose and on the right.
constexpr Color SideColor(PKSide side) { return side == kPlayerSide ? kit::kIce : kit::kRose; }
constexpr float Outward(PKSide side) { return side == kPlayerSide ? -1 : 1; }

/// A round avatar in its side's frame.
struct Portrait {
  kit::Place place;
  kit::Widget<Image> head, frame;
};

Portrait MakePortrait(kit::Node parent, PKSide side, float size);

}  // namespace game
