#pragma once

#include "game/economy/festival/festival.h"
#include "game/prelude.h"

namespace game {

/// One stage card of the unlock pop-up or the comeback panel.
struct UnlockStageParam {
  std::string stageName;
  std::string author;
  int id = 0;
  SpriteRef sprite;
  int unlockCrownnum = 0;
  int UnlockSnowNum = 0;
  Festival festival = Festival::Ghost;
};

}  // namespace game
