/*
 * Writes claims and progress to the profile; stored progress is not capped here, while a row's own
 * count stops at its target.
 */
#include "game/economy/missions/mission_progress.h"

#include "game/economy/context.h"

namespace game {

void MissionProgress::SaveMissionGotState(const std::string& missionName) {
  Profile().SetMissionGot(missionName, 1);
}

void MissionProgress::MissionProssageUP(const std::string& missionName, int value) {
  Profile().SetMissionProssage(missionName, Profile().GetMissionProssage(missionName) + value);
  Panels().MissionUP(missionName, value);
}

}  // namespace game
