#include "game/modes/pk/pk_widgets.h"

namespace game {

Portrait MakePortrait(kit::Node parent, PKSide side, float size) {
  // The frames' art leaves a margin for their glow.
  const float inside = size * 0.8f;
  auto place = kit::Child(parent, side == kPlayerSide ? "Player" : "Opponent").Size(size);
  kit::Panel(place, {.fill = kit::kInk, .radius = kit::kRound}).Size(inside);
  auto head = kit::Disc(place, "", inside).Named("Head");
  auto frame = kit::Icon(place, side == kPlayerSide ? "spr_pk_p1_mask" : "spr_pk_p2_mask", size);
  return {place, head, frame.Named("Frame")};
}

}  // namespace game
