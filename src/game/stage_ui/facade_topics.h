#pragma once

#include "game/prelude.h"

namespace game {

/// What the screens around a stage add to the Facade.
class StageUiTopics {};

}  // namespace game
