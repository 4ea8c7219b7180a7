#pragma once

#include "engine/input/input.h"

namespace engine {

class Object;
class Painter;

/// What the loop asks of the UI.
class UiSystem {
 public:
  /// At the start of a step, before any update.
  static void HandleInput(const InputEvent& event);
  /// Brings layout groups up to date, after a step's late updates.
  static void Layout();
  /// Draws every canvas over the world. The painter's view maps UI world positions to the screen.
  static void Draw(Painter& painter);
  /// Draws `root` and all that lies under it, in sight or not, active or not.
  static void DrawOutOfSight(Painter& painter, const Object& root);
};

}  // namespace engine
