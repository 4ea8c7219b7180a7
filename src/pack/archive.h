#pragma once

#include "pack/cache.h"

namespace pack {

/// Makes a zip file whose one entry is what `make` gives.
Maker Archiver(std::string entryName, Maker make);

}  // namespace pack
