/*
 * Names the scenes by the exact strings that load them and identify the active one.
 */
#pragma once

#include "game/prelude.h"

namespace game {

inline constexpr const char* kSetupScene = "Setup";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kStageScene = "Stage_667";
inline constexpr std::array kSceneNames = {kSetupScene, kMenuScene, kStageScene};

}  // namespace game
