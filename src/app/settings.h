#pragma once

#include <string>

#include "engine/base/files.h"
#include "platform/configuration.h"

namespace CLI {
class App;
}

namespace app {

/// How this run is set up, from the command line and settings.toml. What is empty has its default.
struct Settings {
  /// The profile and the downloads.
  engine::Path data;
  /// An http(s) address or a folder. By default the "cloud" folder beside the packaged data.
  std::string cloud;
  /// The saved game and the leaderboards.
  engine::Path services;
  engine::Path music;
  /// The date on which the festival closes.
  std::string festivalEnd;
  platform::Addresses addresses;
  platform::ApplicationKeys keys;

  /// The device's language, such as "German", in place of the locale's.
  std::string language;
  /// Keeps the game to the folders named above: no settings file, XDG folder, desktop entry
  /// or notification. `data` is then required, and `services` defaults to
  /// a folder inside it.
  bool contained = false;
};

/// Adds the game's flags, and unless `settings.contained` its settings file, to a command line.
void AddGameFlags(CLI::App& commandLine, Settings& settings);

/// Fills in the defaults, or says in one line which setting is wrong.
engine::Result<Settings> Resolved(Settings settings);

}  // namespace app
