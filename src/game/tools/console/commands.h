#pragma once

#include "game/prelude.h"

namespace game {

class GMController;

enum class CommandEnd { CloseInput, KeepInput };

/// Runs "name@argument@argument". An unknown name does nothing.
CommandEnd RunCommand(GMController& console, std::string_view text);

std::vector<std::string_view> CommandNames();

}  // namespace game
