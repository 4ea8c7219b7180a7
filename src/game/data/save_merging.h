#pragma once

#include "game/prelude.h"

namespace game {

/// A cloud-save text, cut into keys and values.
using SaveMap = std::map<std::string, std::string>;

/// The Facade's part in restoring a cloud save.
class SaveMerging {
 public:
  /// The listener of "OnSaveLoaded". Takes each saved value that beats the profile's.
  void OnSaveLoaded(const SaveMap& saved);
};

}  // namespace game
