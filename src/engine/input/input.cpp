/*
 * Folds events into the static state that `Input` reports. `BeginStep` clears the one-step flags,
 * `Apply` sets them, and touch, position and focus carry over between steps.
 */
#include "engine/input/input.h"

namespace engine {

void Input::BeginStep() { touchBegan_ = touchEnded_ = back_ = false; }

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Press || event.kind == Move || event.kind == Release)
    position_ = event.position;
  switch (event.kind) {
    case SpaceDown:
    case Press: touchBegan_ = touching_ = true; break;
    case SpaceUp:
    // With no touch in progress, as after a focus loss, this ends nothing.
    case Release: touchEnded_ = std::exchange(touching_, false); break;
    case Back: back_ = true; break;
    case FocusGained: focused_ = true; break;
    case FocusLost:
      focused_ = false;
      // The release goes to whichever window has the focus by then.
      touchEnded_ = std::exchange(touching_, false);
      break;
    default: break;
  }
}

}  // namespace engine
