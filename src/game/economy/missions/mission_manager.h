#pragma once

#include "game/prelude.h"

namespace game {

class Mission;
class PlayerData;

/// The menu's missions page. Its template is "MissionsPanel", and starts hidden.
class MissionManager final : public Component {
 public:
  void Init(PlayerData& playerData);
  void ProssageUP(const std::string& missionName, int value);

 private:
  std::map<std::string, Handle<Mission>> missionDict;
};

}  // namespace game
