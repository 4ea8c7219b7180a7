/*
 * Announces a change of interactability only when the value differs, and ignores clicks unless
 * running and interactable.
 */
#include "engine/ui/control.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) {
    onInteractableChanged(interactable);
  }
}

void Control::Click() {
  if (!Running() || !interactable_) return;
  OnClicked();
  onClick();
}

}  // namespace engine
