#pragma once

#include "game/prelude.h"

namespace game {

/// Gives its object's grid two columns for an even number of children, and three for an odd one.
class GridManager final : public Component {
  void Update() override;
};

}  // namespace game
