#pragma once

#include "pack/build.h"
#include "pack/music/palette.h"

namespace pack {

/// content/stages.txt, songs and covers → the stage table, and each stage's song, file and cover.
void AddStages(Build& build, const Palette& palette);

}  // namespace pack
