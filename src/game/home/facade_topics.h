#pragma once

#include "game/prelude.h"

namespace game {

/// What the home screen and its song lists add to the Facade.
class HomeTopics {};

}  // namespace game
