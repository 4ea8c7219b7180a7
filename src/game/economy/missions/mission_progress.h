#pragma once

#include "game/prelude.h"

namespace game {

/// Stores how far each mission has come.
class MissionProgress {
 public:
  void SaveMissionGotState(const std::string& missionName);
  void MissionProssageUP(const std::string& missionName, int value);
};

}  // namespace game
