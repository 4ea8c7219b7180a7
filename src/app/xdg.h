#pragma once

#include <vector>

#include "engine/base/files.h"

/// The user's standard folders.
namespace app::xdg {

engine::Path DataHome();
/// Where desktop entries are kept, the user's own folder first.
std::vector<engine::Path> ApplicationFolders();
engine::Path ConfigHome();
/// What is worth keeping between runs but is no data of the player's, such as the window's place.
engine::Path StateHome();
engine::Path MusicFolder();

}  // namespace app::xdg
