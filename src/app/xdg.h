#pragma once

#include "engine/base/files.h"

/// The user's standard folders.
namespace app::xdg {

engine::Path DataHome();
engine::Path ConfigHome();
engine::Path MusicFolder();

}  // namespace app::xdg
