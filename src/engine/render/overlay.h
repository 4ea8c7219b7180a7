#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/input/input.h"

namespace engine {

class Painter;

/// Immediate-mode labels and buttons over everything else, for debug displays. Call them from an
/// update, in every step that they should show. Rectangles are screen pixels from the top left.
class Overlay {
 public:
  static void Label(const Rect& rect, std::string_view text, float size = 34, Color color = kWhite);
  /// True in the step that it is pressed.
  static bool Button(const Rect& rect, std::string_view text, float size = 34);

  /// For the loop alone. `TakesInput` is true for a press on one of the buttons.
  static bool TakesInput(const InputEvent& event);
  static void BeginStep();
  static void Draw(Painter& painter);
};

}  // namespace engine
