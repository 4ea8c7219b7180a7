#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
  /// Window pixels from the bottom left of the game's screen.
  Vec2 position;
  Vec2 uv;
  /// Premultiplied; with no alpha it adds light.
  uint32_t color;
};

/// A frame, ready for the graphics card. It keeps its memory from one frame to the next.
///
/// Everything that changes a pixel of the screen is in the list, or in a texture that it draws
/// from, written through `Texture::Edit`: that is what makes a retained frame (the kept frame)
/// safe. A frame is drawn again only where its list differs from the one before, and whole when a
/// texture sent new rows, so a uniform of a screen's own or GL state set outside the list would
/// leave the retained frame showing what was.
struct DrawList {
  /// One draw call: the indices from `firstIndex` up to the next batch's.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Rect clip;
    size_t firstIndex;
  };

  void Reset(Color clearTo) {
    background = clearTo;
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
    readied.clear();
  }

  Color background;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  /// The painter's stack of clips.
  std::vector<Rect> clips;
  /// Textures that nothing draws from yet, to be given their room on the card.
  std::vector<std::shared_ptr<Texture>> readied;
  /// The atlas's spot of plain white, which shapes are drawn from.
  TextureRegion white;
};

}  // namespace engine
