#pragma once

#include "game/prelude.h"
#include "game/stage/flow/result_flow.h"
#include "game/stage/flow/revive_flow.h"
#include "game/stage/flow/stage_relays.h"

namespace game {

/// What the stages add to the Facade.
class StageTopics : public StageRelays, public ReviveFlow, public ResultFlow {};

}  // namespace game
