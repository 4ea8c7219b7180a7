#pragma once

#include "game/prelude.h"

namespace game {

/// Makes the set-up scene's objects that start the SDKs, the cloud services, the game services and
/// the crash logs, and those that the host calls back. They start by themselves, after the Facade,
/// and outlive the scene.
void CreateServiceObjects();

}  // namespace game
