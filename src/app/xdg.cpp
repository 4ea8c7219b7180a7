/*
 * Finds the user's standard folders from environment variables, with fallbacks mostly under the
 * home folder. Every call reads the environment anew and neither creates the folder nor checks
 * that it exists. For music, the variable comes first, then the user-dirs.dirs file in the
 * configuration folder, then "Music" in the home folder.
 */
#include "app/xdg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/strings.h"

namespace app::xdg {

using namespace engine;

namespace {

/// A relative path counts as unset.
Path FromEnvironment(const char* variable, const Path& fallback) {
  const char* value = std::getenv(variable);
  // An unset or empty variable gives the fallback too.
  return value && *value == '/' ? Path(value) : fallback;
}

Path Home() {
  // getpwuid gives null for a user without an entry; if HOME is no help either, the working
  // directory serves as home.
  const passwd* user = getpwuid(getuid());
  return FromEnvironment("HOME", user ? user->pw_dir : ".");
}

}  // namespace

Path DataHome() { return FromEnvironment("XDG_DATA_HOME", Home() / ".local/share"); }

std::vector<Path> ApplicationFolders() {
  std::vector<Path> folders{DataHome() / "applications"};
  // The whole list passes through as one path, so the loop has to test each entry again. It drops
  // those that are relative or empty.
  const Path shared = FromEnvironment("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  for (const std::string& folder : Split(shared.string(), ":")) {
    if (folder.starts_with('/')) folders.push_back(Path(folder) / "applications");
  }
  return folders;
}

Path ConfigHome() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config"); }

Path StateHome() { return FromEnvironment("XDG_STATE_HOME", Home() / ".local/state"); }

Path MusicFolder() {
  Path folder = Home() / "Music";
  if (const Result<std::string> names = ReadFile(ConfigHome() / "user-dirs.dirs")) {
    for (const std::string& line : Split(*names, "\n")) {
      // `XDG_MUSIC_DIR="$HOME/Songs"` splits into the name with its "=", the value and an empty
      // rest. A line that is commented out fails the comparison of the name. If several lines
      // match, the last one counts.
      const std::vector<std::string> parts = Split(line, "\"");
      if (parts.size() != 3 || parts[0] != "XDG_MUSIC_DIR=") continue;
      // The home folder stands for "none", and is far too large to search for songs.
      if (parts[1] == "$HOME" || parts[1] == "$HOME/") continue;
      folder = Replace(parts[1], "$HOME", Home().string());
    }
  }
  return FromEnvironment("XDG_MUSIC_DIR", folder);
}

}  // namespace app::xdg
