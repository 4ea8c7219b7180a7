#pragma once

#include "engine/render/draw_list.h"

namespace bench {

/// How many times over a frame's triangles paint a window of `size` pixels, each within the clip
/// of its batch: where a software rasteriser's time goes.
double Overdraw(const engine::DrawList& list, glm::ivec2 size);

}  // namespace bench
