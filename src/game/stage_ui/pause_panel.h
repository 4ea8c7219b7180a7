#pragma once

#include "game/prelude.h"

namespace game {

/// The dialog over a paused run.
class PausePanel final : public Component {
 public:
  void OnContinue();
  void OnQuit();

  Handle<Text> progressText;
};

}  // namespace game
