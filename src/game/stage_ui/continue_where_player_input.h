#pragma once

#include "game/prelude.h"

namespace game {

/// Holds a revived run until the player taps, and points at the figure meanwhile.
class ContinueWherePlayerInput final : public Component {
 public:
  void OnPointerClick();

  Handle<Object> point;

 private:
  void OnEnable() override;
};

}  // namespace game
