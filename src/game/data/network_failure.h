#pragma once

#include "game/prelude.h"

namespace game {

/// What the player is told when a download or a cloud job fails.
std::string NetworkFailureText();
void ShowNetworkFailureToast();

}  // namespace game
