#include "game/core/audio/sound_effcts.h"

#include "game/core/facade.h"

namespace game {

void SoundEffcts::OnStart() {
  if (auto* toggle = Owner().Get<Toggle>()) {
    toggle->onValueChanged.Add(*this, [this](bool on) {
      if (on) Facade::Instance().PlaySound(AudioClip);
    });
  }
  if (auto* button = Owner().Get<Button>()) {
    button->onClick.Add(*this, [this] { Facade::Instance().PlaySound(AudioClip); });
  }
}

}  // namespace game
