#pragma once

#include "game/prelude.h"

namespace game {

/// The volume of a song that loops from `start` to `end`: it fades in quickly and out slowly.
constexpr float ListenWindowVolume(float position, float start, float end) {
  constexpr float kFadeInSeconds = 0.8f;
  constexpr float kFadeOutSeconds = 3;
  const float left = end - position;
  return Clamp01(left < kFadeOutSeconds ? left / kFadeOutSeconds
                                        : (position - start) / kFadeInSeconds);
}

}  // namespace game
