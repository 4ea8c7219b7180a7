#include "engine/render/frame_plan.h"

namespace engine {
namespace {

/// Texture rows that a plan keeps room for from frame to frame: a line of text a frame fits many
/// times over, while a new atlas page, some tens of megabytes, comes seldom and is let go after.
constexpr size_t kKeptPixels = size_t{1} << 18;

}  // namespace

void FramePlan::Reset() {
  steps.clear();
  vertices.clear();
  indices.clear();
  if (pixels.capacity() > kKeptPixels) {
    pixels = {};
  } else {
    pixels.clear();
  }
}

}  // namespace engine
