#pragma once

#include "game/prelude.h"

namespace game {

/// Plays a clip when its button is clicked or its toggle is switched on.
class SoundEffcts final : public Component {
 public:
  AudioClipRef AudioClip;

 private:
  void OnStart() override;
};

}  // namespace game
