#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// The one texture that sprites, glyphs and plain colour share. When it is full it starts afresh
/// under a new generation, and whatever is still drawn is added again.
class Atlas {
 public:
  static Atlas& Instance();

  int Generation() const { return generation_; }
  /// A picture too large to share gets a texture of its own.
  TextureRegion Add(const Bitmap& bitmap);
  /// An opaque white spot.
  const TextureRegion& White() const { return white_; }
  /// Frees the textures of earlier generations, so no draw list may still be waiting to be shown.
  /// `scale` is window pixels to a screen pixel.
  void BeginFrame(float scale);
  /// That of the last frame; 0 before the first.
  float Scale() const { return scale_; }

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Atlas() { StartAfresh(); }
  void StartAfresh();
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  std::shared_ptr<Texture> texture_;
  std::vector<std::shared_ptr<Texture>> large_;
  size_t largePixels_ = 0;
  std::vector<std::shared_ptr<Texture>> retired_;
  std::vector<Shelf> shelves_;
  TextureRegion white_;
  int generation_ = 0;
  int side_ = 0;
  float scale_ = 0;
};

}  // namespace engine
