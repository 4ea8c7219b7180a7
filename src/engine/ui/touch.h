#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Follows one finger from its press to its release, and makes a click or a drag of it.
class Touch {
 public:
  void Press(Vec2 position);
  /// Presses `control` without a place on the screen, as Space does.
  void Press(Control& control);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// Ends the press where it began.
  void Release() { Release(pointer_.pressPosition); }
  /// Ends the press without a click.
  void Cancel();

 private:
  void Hold(Control& control);
  void BeginDrag();
  void LetGo();

  Pointer pointer_;
  /// The object that the finger came down on, for as long as a drag may yet begin.
  Handle<Object> origin_;
  Handle<Control> held_;
  Handle<Component> dragged_;
};

}  // namespace engine
