#pragma once

#include "game/prelude.h"

namespace game {

/// What the stages add to the Facade.
class StageTopics {};

}  // namespace game
