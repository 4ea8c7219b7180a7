#pragma once

#include "game/prelude.h"

namespace game {

/// Draws nothing, and catches the taps in its rectangle.
class Empty4Raycast final : public Graphic {
 public:
  Empty4Raycast() { raycastTarget = true; }
  void Draw(Painter&) override {}
};

}  // namespace game
