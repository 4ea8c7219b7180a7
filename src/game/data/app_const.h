#pragma once

#include "game/prelude.h"

namespace game {

/// The numbers that the whole game agrees on.
struct AppConst {
  static constexpr int MaxHeartNum = 15;
  static constexpr int PlayOnceHeartNum = 1;
  static constexpr int ReviveDiamond = 200;
};

}  // namespace game
