#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the player when the profile had to be recovered, and whenever it stops being saved.
class StorageWatch final : public Component {
 private:
  void OnStart() override { StartTask(Watch()); }
  Task Watch();
};

}  // namespace game
