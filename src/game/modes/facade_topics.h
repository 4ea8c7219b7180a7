#pragma once

#include "game/prelude.h"

#include "game/modes/diy/diy_flow.h"
#include "game/modes/pk/pk_flow.h"

namespace game {

/// What the extra game modes add to the Facade.
class ModesTopics : public PKFlow, public DIYFlow {};

}  // namespace game
