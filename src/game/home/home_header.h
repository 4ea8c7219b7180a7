#pragma once

#include "game/prelude.h"

namespace game {

class HomePanelStageButtonPool;

/// The part of the home page above the song list, which scrolls away before the list moves.
inline constexpr float kHomeHeaderHeight = 656;

/// Makes the record, the buttons around it and the festival's widgets.
void BuildHomeHeader(HomePanelStageButtonPool& home, kit::ScrollWidget page);

}  // namespace game
