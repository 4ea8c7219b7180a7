#include "engine/render/frame_plan.h"

namespace engine {
namespace {

/// Texture pixels that a plan keeps room for from frame to frame, 2 MB: a frame's lines of text
/// and the atlas's moves fit, while a whole atlas page, 16 MB or more, comes seldom and is let go
/// after.
constexpr size_t kPixelRoomAcrossFrames = size_t{1} << 19;

}  // namespace

void FramePlan::Reset() {
  steps.clear();
  vertices.clear();
  indices.clear();
  if (pixels.capacity() > kPixelRoomAcrossFrames) {
    pixels = {};
  } else {
    pixels.clear();
  }
}

}  // namespace engine
