#pragma once

#include "game/prelude.h"

namespace game {

/// The pop-ups of a match: leaving early, and a lost connection.
class PKMessagePanel final : public Component {
 public:
  void ShowNetError();
};

}  // namespace game
