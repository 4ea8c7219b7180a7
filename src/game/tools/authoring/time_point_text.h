#pragma once

#include "game/prelude.h"
#include "game/stage/load/line_record.h"

namespace game {

/// An hour. No authored time or offset lies further from 0.
inline constexpr float kLongestAuthoredSeconds = 3600;

/// Reads the authoring tool's text: on each line a time and then its tags, divided by tabs. Empty
/// lines, comments and a "V2" header are skipped. The times are given as written.
Result<TimePoints> ParseTimePointText(std::string_view text);

}  // namespace game
