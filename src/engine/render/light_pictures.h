#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Pictures of the soft lights that hold still. A light's rings take hundreds of triangles to
/// paint a few hundred pixels, which a software rasteriser sets up one by one every frame; its
/// picture, painted once from the same triangles and then tinted, takes two. A light is pictured
/// once it has been seen in the same place, at the same size, for half a second of frames in a
/// row, along with enough others, so lights that move keep their rings and fill nothing.
class LightPictures {
 public:
  /// What decides every pixel of a light's picture: where its centre falls within a window pixel,
  /// and its two axes in window pixels, the whole radius long. Lights a whole number of pixels
  /// apart share it, and each is drawn from the same picture in its own place.
  struct Key {
    Vec2 phase;
    Vec2 x;
    Vec2 y;

    bool operator==(const Key&) const = default;
  };

  /// Lights larger than this, in window pixels from their centre, keep their rings: over so many
  /// pixels a texture read costs more than the triangles save. The lucky wheel's bulbs, 15 pixels
  /// in a 540-pixel window and 27 in a 954-pixel one, turn faster pictured: at 954 on four
  /// rasteriser threads, 57 frames a second against 52 with their rings.
  static constexpr float kLargestRadius = 32;

  /// A light's picture, and the window pixels that it is drawn over, from the pixel that its
  /// centre falls in.
  struct Picture {
    TextureRegion region;
    Rect pixels;
  };
  /// What is known of a light seen this frame.
  struct Sighting {
    /// Its picture, if it has one.
    const Picture* picture;
    /// Whether it has been seen in the same place long enough for one to be worth painting.
    bool stayed;
  };

  /// Frames in a row that a light must be seen in one place before it is pictured: half a second.
  /// A frame that sends a picture to the card is drawn whole, so the stages' lights, which stop
  /// for a moment now and then, keep their rings.
  static constexpr long kStillFrames = 30;
  /// Lights are pictured only this many at once, in the frame after as many have held still long
  /// enough: a picture sent to the card also drops the base, the frame's still batches drawn
  /// once, which is drawn again half a second later, and one light's triangles do not repay that.
  static constexpr long kLeastPicturedAtOnce = 8;

  static LightPictures& Instance();

  void BeginFrame();
  Sighting See(const Key& key);
  /// Paints the picture of a light seen this frame from its rings: `points` are their corners in
  /// window pixels, `strengths` how much of the light's colour each has, and `indices` join them.
  /// `pixel` is the corner of the window pixel that the light's centre falls in.
  const Picture& Paint(const Key& key, Vec2 pixel, std::span<const Vec2> points,
                       std::span<const float> strengths, std::span<const uint32_t> indices);

 private:
  struct Light {
    Key key;
    long lastSeen;
    /// The first of the frames in a row that it has been seen in.
    long stillSince;
    Picture picture;
  };

  LightPictures() = default;

  std::vector<Light> lights_;
  long frame_ = 0;
  /// The lights of the frame before that held still long enough and had no picture.
  long waiting_ = 0;
};

/// Paints triangles whose corners have each a strength, as a rasteriser does at the centre of each
/// pixel of `pixels`, into white of that opacity, premultiplied; the top row first.
Bitmap PaintStrengths(std::span<const Vec2> points, std::span<const float> strengths,
                      std::span<const uint32_t> indices, const Rect& pixels);

}  // namespace engine
