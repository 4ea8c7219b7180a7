#pragma once

#include "game/prelude.h"

namespace game {

/// What the services add to the Facade.
class ServicesTopics {};

}  // namespace game
