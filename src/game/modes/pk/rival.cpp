#include "game/modes/pk/rival.h"

namespace game {

// TODO: play the stage.
void Rival::Init(std::vector<Handle<StageController>>, Handle<StageManager>) {}
void Rival::StartPlay() {}
void Rival::OnPlayerDie() {}

}  // namespace game
