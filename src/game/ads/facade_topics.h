#pragma once

#include "game/prelude.h"

namespace game {

/// What the adverts add to the Facade.
class AdsTopics {};

}  // namespace game
