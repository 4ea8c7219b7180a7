#pragma once

#include <functional>
#include <optional>

#include "app/settings.h"

namespace app {

/// Adds `--version` and parses. Gives the exit status when the program should end here: 0 after
/// the help, or 2 after one line that says what is wrong.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

/// Loads the first scene. The services must be up.
void StartGame();

/// Brings up the desktop's services and the window, runs `start` on the game's thread and plays
/// until the window closes. Gives the exit status.
int Launch(const Settings& settings, std::function<void()> start);

}  // namespace app
