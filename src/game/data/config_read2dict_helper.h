#pragma once

#include "game/prelude.h"

#include "game/data/cloud_save/save_merging.h"

namespace game {

/// Reads a table of two columns, a key and a value, with any kind of line end.
struct ConfigRead2DictHelper {
  static OrderedMap<std::string, std::string> Read(std::string_view text) {
    return SplitSaveText(Replace(text, "\r", "\n"));
  }
};

}  // namespace game
