#pragma once

namespace app {

/// Registers "Setup", "Menu" and "Stage_667". The game starts when "Setup" is loaded.
void RegisterScenes();

}  // namespace app
