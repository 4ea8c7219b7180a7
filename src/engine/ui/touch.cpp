/*
 * Turns one finger's press, moves and release into a click, a drag or nothing. A press remembers
 * the object under it and holds a control; a move past the threshold hands the press to the
 * nearest object above that takes a drag in that direction. Both handles are emptied before their
 * listeners run, so a listener that cancels again ends nothing twice.
 */
#include "engine/ui/touch.h"

#include "engine/ui/canvas_stack.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Pixels that a finger may slip before its press becomes a drag.
constexpr float kDragThreshold = 20;
/// A press on a list that is moving faster than this only stops it.
constexpr float kCatchSpeed = 400;

Draggable& AsDraggable(Component& component) { return dynamic_cast<Draggable&>(component); }

Component* FindDraggable(const Object* object, Vec2 direction) {
  for (; object; object = CanvasStack::Above(*object)) {
    for (const auto& component : object->Components()) {
      const auto* draggable = dynamic_cast<const Draggable*>(component.get());
      if (draggable && component->Running() && draggable->TakesDrag(direction)) {
        return component.get();
      }
    }
  }
  return nullptr;
}

/// Stops the scroll views that hold `object`; true if one was moving fast.
bool CatchScrolling(const Object* object) {
  bool caught = false;
  for (; object; object = CanvasStack::Above(*object)) {
    if (auto* view = RunningOn<ScrollView>(*object)) {
      caught |= glm::length(view->velocity) > kCatchSpeed;
      view->StopMovement();
    }
  }
  return caught;
}

}  // namespace

void Touch::Press(Vec2 position) {
  Cancel();
  pointer_ = {position, {0, 0}, position};
  const CanvasStack stack;
  const ShownObject* hit = stack.Hit(position);
  origin_ = hit && hit->interactable ? hit->object : nullptr;
  Control* control = CatchScrolling(origin_.Get()) ? nullptr : stack.ControlAt(position);
  Ui::Select(control ? &control->Owner() : nullptr);
  if (control) Hold(*control);
}

void Touch::Press(Control& control) {
  Cancel();
  Hold(control);
}

void Touch::Hold(Control& control) {
  held_ = control;
  control.onPress();
  // A press without a place has no origin, so the control gets no position to act on.
  if (origin_) control.OnPressed(pointer_);
}

void Touch::Move(Vec2 position) {
  if (position == pointer_.position) return;
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  if (origin_ && glm::distance(position, pointer_.pressPosition) > kDragThreshold) BeginDrag();
  if (dragged_ && dragged_->Running()) AsDraggable(*dragged_).Drag(pointer_);
}

void Touch::BeginDrag() {
  dragged_ = FindDraggable(origin_.Get(), pointer_.position - pointer_.pressPosition);
  // The origin stays set here, so a later move in another direction may still find a taker.
  if (!dragged_) return;
  origin_ = nullptr;
  // A control that takes its own drag, such as a slider, stays held until the finger lifts.
  if (dragged_.Get() != held_.Get()) LetGo();
  Pointer before = pointer_;
  // Starts the drag one move back, so that the Drag that follows covers this move: with moves to
  // 15 and then 25, it begins at 15 and drags to 25.
  before.position -= before.delta;
  if (dragged_) AsDraggable(*dragged_).BeginDrag(before);
}

void Touch::Release(Vec2 position) {
  Move(position);
  // Copied because Cancel empties `held_`; tested again before the click because release listeners
  // may destroy the control.
  const Handle<Control> control = dragged_ ? nullptr : held_;
  const bool placed = static_cast<bool>(origin_);
  const bool clicked = control && (placed ? control == CanvasStack().ControlAt(position)
                                          : Ui::IsShown(control->Owner()));
  Cancel();
  if (clicked && control) control->Click();
}

void Touch::Cancel() {
  origin_ = nullptr;
  if (const auto dragged = std::exchange(dragged_, nullptr))
    AsDraggable(*dragged).EndDrag(pointer_);
  LetGo();
}

void Touch::LetGo() {
  if (const auto control = std::exchange(held_, nullptr)) control->onRelease();
}

}  // namespace engine
