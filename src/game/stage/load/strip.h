#pragma once

#include "game/prelude.h"

namespace game {

/// A straight strip of four vertices for each pair of `ends`. U runs from the first end's height
/// to the last one's.
Mesh MakeStrips(std::span<const Vec2> ends, float halfWidth);

}  // namespace game
