#pragma once

#include "game/home/menu_music.h"
#include "game/home/menu_pages.h"
#include "game/prelude.h"

namespace game {

/// What the home screen and its song lists add to the Facade.
class HomeTopics : public MenuMusic, public MenuPages {};

}  // namespace game
