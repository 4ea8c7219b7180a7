/*
 * Hooks the clip to the object's toggle, its button or both at start; switching a toggle off stays
 * silent.
 */
#include "game/core/audio/sound_effcts.h"

#include "game/core/shortcuts.h"

namespace game {

void SoundEffcts::OnStart() {
  if (auto* toggle = Owner().Get<Toggle>()) {
    toggle->onValueChanged.Add(*this, [this](bool on) {
      if (on) Game().PlaySound(AudioClip);
    });
  }
  if (auto* button = Owner().Get<Button>()) {
    button->onClick.Add(*this, [this] { Game().PlaySound(AudioClip); });
  }
}

}  // namespace game
