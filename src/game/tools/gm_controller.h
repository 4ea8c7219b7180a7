#pragma once

#include "game/prelude.h"

namespace game {

/// The developers' console.
// TODO: the hidden touch area, the input and the commands.
class GMController final : public Component {
 public:
  /// Every stage made from now on plays itself.
  static inline bool stageAutoMode = false;
};

}  // namespace game
