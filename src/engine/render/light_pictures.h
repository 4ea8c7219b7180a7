#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Pictures of the soft lights that hold still. A light's rings take hundreds of triangles to
/// paint a few hundred pixels, which a software rasteriser sets up one by one every frame; its
/// picture, painted once from the same triangles and then tinted, takes two. A light is pictured
/// once it is seen in the same place, at the same size, two frames in a row, so lights that move
/// keep their rings and fill nothing.
class LightPictures {
 public:
  /// What decides every pixel of a light's picture: where its centre falls within a window pixel,
  /// and its two axes in window pixels, the whole radius long.
  struct Key {
    Vec2 phase;
    Vec2 x;
    Vec2 y;

    bool operator==(const Key&) const = default;
  };

  /// Lights larger than this, in window pixels from their centre, keep their rings: over so many
  /// pixels a texture read costs more than the triangles save.
  static constexpr float kLargestRadius = 32;

  /// A light's picture, and the window pixels that it is drawn over.
  struct Picture {
    TextureRegion region;
    Rect pixels;
  };
  /// What is known of a light seen this frame.
  struct Sighting {
    /// Its picture, if it has one.
    const Picture* picture;
    /// Whether it was seen in the same place in the frame before, so that one is worth painting.
    bool stayed;
  };

  static LightPictures& Instance();

  void BeginFrame();
  Sighting See(const Key& key);
  /// Paints the picture of a light seen this frame from its rings: `points` are their corners in
  /// window pixels, `strengths` how much of the light's colour each has, and `indices` join them.
  const Picture& Paint(const Key& key, std::span<const Vec2> points,
                       std::span<const float> strengths, std::span<const uint32_t> indices);

 private:
  struct Light {
    Key key;
    long lastSeen;
    Picture picture;
  };

  LightPictures() = default;

  std::vector<Light> lights_;
  long frame_ = 0;
};

/// Paints triangles whose corners have each a strength, as a rasteriser does at the centre of each
/// pixel of `pixels`, into white of that opacity, premultiplied; the top row first.
Bitmap PaintStrengths(std::span<const Vec2> points, std::span<const float> strengths,
                      std::span<const uint32_t> indices, const Rect& pixels);

}  // namespace engine
