#pragma once

#include "game/prelude.h"

#include "game/core/version_data.h"

namespace game {

class UpdateHintPanel;

/// Tells the player when this version of the game is too old.
class VersionWatch {
 public:
  NewVersionData newVersionData;
  /// This version is below the newest record's minimum.
  bool newVersionFind = false;
  bool showSettingRed4UpdateHint = false;
  Handle<UpdateHintPanel> updateHintPanel;

  void CheckVID(std::string recordText);
  void ShowUpdateHintPane(const std::string& origin);
};

}  // namespace game
