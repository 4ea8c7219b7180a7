#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the home screen's pop-ups off each other. Of those that are open only the newest is seen;
/// the rest stay open, with their canvases off, and come back in turn.
class TakesTurns final : public Component {
 public:
  /// While this holds, a newer pop-up waits instead.
  std::function<bool()> busy;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
