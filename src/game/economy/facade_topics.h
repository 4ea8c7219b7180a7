#pragma once

#include "game/prelude.h"

namespace game {

/// What currencies, offers and rewards add to the Facade.
class EconomyTopics {};

}  // namespace game
