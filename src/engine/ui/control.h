#pragma once

#include "engine/base/signal.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The finger, in screen pixels from the centre with y up.
struct Pointer {
  Vec2 position;
  /// Since the last event.
  Vec2 delta;
  Vec2 pressPosition;
};

/// A rectangle that can be pressed; a small one is pressed as if it were 88 pixels a side. A press
/// on anything below it that takes taps counts as its own.
class Control : public InRect<Component> {
 public:
  /// Space presses the topmost such control that a tap could reach.
  bool pressedBySpace = false;
  Signal<> onPress;
  /// The press ended, with or without a click.
  Signal<> onRelease;
  /// Pressed and released on it without scrolling: at most once for each press.
  Signal<> onClick;
  Signal<bool> onInteractableChanged;

  /// One that is not interactable still stops taps; a disabled one lets them through.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Does what a click does, if it is running and interactable.
  void Click();

 protected:
  virtual void OnPressed(const Pointer&) {}
  /// Before `onClick`.
  virtual void OnClicked() {}

 private:
  friend class Touch;

  bool interactable_ = true;
};

class Button final : public Control {};

/// Something that follows a drag. The drag goes to the nearest one above the pressed object that
/// takes its direction, and the press then makes no click.
class Draggable {
 public:
  virtual bool TakesDrag(Vec2 direction) const = 0;
  virtual void BeginDrag(const Pointer& pointer) = 0;
  virtual void Drag(const Pointer& pointer) = 0;
  virtual void EndDrag(const Pointer& pointer) = 0;

 protected:
  ~Draggable() = default;
};

/// Reports the drags that begin in its rectangle.
class DragArea final : public InRect<Component>, public Draggable {
 public:
  Signal<const Pointer&> onBeginDrag, onDrag, onEndDrag;

  bool TakesDrag(Vec2) const override { return true; }
  void BeginDrag(const Pointer& pointer) override { onBeginDrag(pointer); }
  void Drag(const Pointer& pointer) override { onDrag(pointer); }
  void EndDrag(const Pointer& pointer) override { onEndDrag(pointer); }
};

/// Takes the back key while it is the topmost one shown. Anything over it that stops taps on the
/// whole screen stops the key too. With no listener it just swallows the key.
class BackKey final : public Component {
 public:
  Signal<> onBack;
};

}  // namespace engine
