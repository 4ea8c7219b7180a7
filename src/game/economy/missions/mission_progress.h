#pragma once

#include "game/prelude.h"

namespace game {

/// Stores how far each mission has come.
class MissionProgress {
 public:
  void SaveMissionGotState(const std::string& missionName);
  /// Adds `value` to its progress. Nothing in play calls it yet.
  void MissionProssageUP(const std::string& missionName, int value);
};

}  // namespace game
