#pragma once

#include "game/prelude.h"

namespace game {

// The local time in the JSON answer of each kind of time service; none when it cannot be read.

/// {"datetime": "2026-03-02T10:20:30.5+08:00", "utc_offset": "+08:00"}
std::optional<DateTime> ParseWorldTime(std::string_view answer);
/// {"sysTime1": "20260302102030"}
std::optional<DateTime> ParseSysTime(std::string_view answer);
/// {"data": {"t": "1772446830500"}}, in milliseconds since 1970.
std::optional<DateTime> ParseTimestamp(std::string_view answer);

}  // namespace game
