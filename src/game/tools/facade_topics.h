#pragma once

#include "game/prelude.h"
#include "game/tools/console/console_aids.h"

namespace game {

/// What the developer tools add to the Facade.
class ToolsTopics : public ConsoleAids {};

}  // namespace game
