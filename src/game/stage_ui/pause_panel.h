#pragma once

#include "game/prelude.h"

namespace game {

/// The dialog over a paused run.
class PausePanel final : public Component {
 public:
  void OnClickContinue();
  void OnClickQuit();

  Handle<Text> progressText;
  /// Shown in test mode only.
  Handle<Object> developerButton;

 private:
  void OnEnable() override;
};

/// A developer's shortcut to the result screen.
class TryShowGameOverPanel final : public Component {
 public:
  void ShowGMOver();
};

}  // namespace game
