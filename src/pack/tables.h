#pragma once

#include "pack/build.h"

namespace pack {

/// A table that ships with the game and is also offered for download.
void AddSharedTable(Build& build, const Path& name, const std::string& text);

/// content/tables → data, and content/cloud → cloud.
void AddTables(Build& build);

}  // namespace pack
