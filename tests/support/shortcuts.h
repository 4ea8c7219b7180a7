#pragma once

#include "support/player.h"

namespace support {

/// Imports a song as the DIY list's generate button does, and runs until that ends. Gives the
/// stage file.
engine::Result<engine::Path> ImportSong(Player& player, const engine::Path& song);

/// Runs a command of the developers' console, without opening it.
Outcome RunConsoleCommand(Player& player, const std::string& command);

}  // namespace support
