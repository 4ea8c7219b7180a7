#pragma once

#include "game/prelude.h"

namespace game {

class StageManager;

/// Books a run that has ended into the profile, and shows the result screen.
void BookAndShowResult(StageManager& run, bool firstPlay);

}  // namespace game
