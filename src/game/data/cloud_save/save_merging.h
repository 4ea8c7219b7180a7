#pragma once

#include "game/prelude.h"

namespace game {

/// A cloud-save text, cut into keys and values.
using SaveMap = OrderedMap<std::string, std::string>;

/// A line without a tab is skipped. Of two lines with one key, the later wins.
SaveMap SplitSaveText(std::string_view text);

/// The Facade's part in restoring a cloud save.
class SaveMerging {
 public:
  /// The listener of "OnSaveLoaded". Takes each saved value that beats the profile's.
  void OnSaveLoaded(const SaveMap& saved);
};

}  // namespace game
