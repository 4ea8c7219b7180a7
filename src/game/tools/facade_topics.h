#pragma once

#include "game/prelude.h"

namespace game {

/// What the editors and developer tools add to the Facade.
class ToolsTopics {};

}  // namespace game
