#pragma once

#include "game/prelude.h"

namespace game {

/// What the tables and the saved data add to the Facade.
class DataTopics {};

}  // namespace game
