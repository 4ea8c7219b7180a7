#pragma once

#include "game/prelude.h"

namespace game {

/// Greets a new player and leads into the first stage.
class GuidePanel final : public Component {
 public:
  void ClickPlay();
  void ClickQuit();

 private:
  void OnStart() override;
};

}  // namespace game
