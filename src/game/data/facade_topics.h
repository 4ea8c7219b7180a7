#pragma once

#include "game/prelude.h"

#include "game/data/cloud_save/save_merging.h"

namespace game {

/// What the tables and the saved data add to the Facade.
class DataTopics : public SaveMerging {};

}  // namespace game
