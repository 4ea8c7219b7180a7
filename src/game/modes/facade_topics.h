#pragma once

#include "game/prelude.h"

namespace game {

/// What the extra game modes add to the Facade.
class ModesTopics {};

}  // namespace game
