#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Triangles of one batch that a software rasteriser can draw for less and still paint the same.
struct DrawRun {
  size_t firstIndex;
  size_t endIndex;
  /// Samples only the plain white spot, so the colour alone is the pixel and no texture is read.
  bool flat;
  /// Every pixel comes out opaque, so nothing below needs reading or blending.
  bool opaque;

  bool operator==(const DrawRun&) const = default;
};

/// Cuts batch `batch` of `list` into runs of like triangles, in their order. `opaqueTexture` tells
/// whether every pixel of a texture is opaque.
void CutBatchIntoRuns(const DrawList& list, size_t batch,
                      const std::function<bool(const Texture&)>& opaqueTexture,
                      std::vector<DrawRun>& runs);

}  // namespace engine
