#pragma once

#include "game/data/stage_table.h"
#include "game/stage/stage_load_with_text.h"

namespace support {

/// The stage table that the build made, read without starting the game. Empty if it is unreadable.
const game::StageTable& PackedStageTable();
std::vector<game::Stage> PackedStages();

/// The stage's file, packaged or from the built-in cloud.
std::optional<game::StageLoadWithText::StageFile> PackedStageFile(const game::Stage& stage,
                                                                  game::LoadType type);

/// The stage times of the points that have a flag, such as `&TimePointConfig::input`.
std::vector<float> TimesOf(const game::StageLoadWithText::StageFile& file,
                           bool game::LineRecord::TimePointConfig::* flag);

}  // namespace support
