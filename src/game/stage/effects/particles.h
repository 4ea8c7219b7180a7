#pragma once

#include "game/prelude.h"

namespace game {

/// A ring that spreads from the object and fades. `diameter` is where it ends.
ParticleSystem& AddRing(Object& parent, Color color, float diameter, float seconds);

/// Four-pointed sparks that fly up to `reach` from the object, slow down and shrink.
ParticleSystem& AddSparks(Object& parent, Color color, int count, float reach, float seconds);

/// A soft light that flares on the object and dies down.
ParticleSystem& AddFlash(Object& parent, Color color, float diameter, float seconds);

}  // namespace game
