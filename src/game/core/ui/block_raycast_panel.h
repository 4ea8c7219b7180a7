#pragma once

#include "game/prelude.h"

namespace game {

/// Swallows every tap while it is shown.
class BlockRaycastPanel final : public Component {
 public:
  Handle<Canvas> canvas;

  void Show();
  void Close();
};

}  // namespace game
