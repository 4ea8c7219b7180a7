#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// The one texture that sprites, glyphs and plain colour share. When it is full it starts afresh
/// under a new generation. The full one stays readable for a moment, while whatever is still drawn
/// moves over a little each frame, so that a full atlas never stalls a frame.
class Atlas {
 public:
  static Atlas& Instance();

  /// Whether a region handed out earlier may still be drawn, and from where.
  enum class Standing {
    Current,
    /// In the full texture: it can be drawn for now, and should `Move`.
    Moving,
    /// Its pixels are gone: add the picture again.
    Gone,
  };

  int Generation() const { return generation_; }
  /// A picture too large to share gets a texture of its own, which a full atlas leaves alone.
  TextureRegion Add(const Bitmap& bitmap);
  Standing StandingOf(const TextureRegion& region) const;
  /// Copies a `Moving` region into the current texture, unless this frame has moved its share
  /// already: it stays as it is then, and may be drawn where it is.
  void Move(TextureRegion& region);
  /// An opaque white spot.
  const TextureRegion& White() const { return white_; }
  /// Empties the textures of earlier generations. The frame before may still be being drawn from
  /// them on the drawing thread: its plan holds the rows that it sends, and the card's copy is
  /// given up by a `TextureDestroy` in a later frame's plan, after it. `scale` is window pixels to
  /// a screen pixel.
  void BeginFrame(float scale);
  /// That of the last frame; 0 before the first.
  float Scale() const { return scale_; }
  /// The texture that the atlas starts afresh with, once it is readied: the graphics card makes
  /// room for it ahead, so that starting afresh takes no more memory than the atlas holds already.
  const std::shared_ptr<Texture>& Next() const { return readied_; }

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Atlas() { StartAfresh(); }
  void StartAfresh();
  /// Once the thread has readied the next texture.
  void TakeReadied();
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  /// Copies the picture with its margin into the current texture.
  std::optional<TextureRegion> Place(const Bitmap& bitmap);

  std::shared_ptr<Texture> texture_;
  /// The texture to start afresh with, readied on a thread of its own.
  std::future<std::shared_ptr<Texture>> next_;
  std::shared_ptr<Texture> readied_;
  /// The full texture that the pictures still drawn move out of.
  std::shared_ptr<Texture> moving_;
  int framesMoving_ = 0;
  /// Whether anything was drawn from it since the frame began.
  bool movingDrawn_ = false;
  size_t pixelsMovedThisFrame_ = 0;
  std::vector<std::shared_ptr<Texture>> large_;
  size_t largePixels_ = 0;
  std::vector<std::shared_ptr<Texture>> retired_;
  GradualRelease<uint32_t> releasing_;
  std::vector<Shelf> shelves_;
  TextureRegion white_;
  int generation_ = 0;
  int side_ = 0;
  float scale_ = 0;
};

}  // namespace engine
