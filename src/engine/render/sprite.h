#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// Where a picture lies in a texture. `uv.min` is its top left corner.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  Rect uv;
};

/// A picture. It enters the shared atlas when drawn, at about the size that it is drawn.
class Sprite {
 public:
  /// The packaged sprite of that name, or null.
  static SpriteRef Load(std::string_view name);
  /// Null when the bytes are no picture.
  static SpriteRef FromPng(std::string name, std::string bytes);
  /// Decodes at once, on any thread, and keeps the pixels of the copies of at most `kKeptSide` a
  /// side: drawing one of them only copies it into the atlas. For pictures that come into sight
  /// while the player watches, such as the stages' covers in a scrolling list.
  static SpriteRef Decoded(std::string name, std::string bytes);
  static constexpr int kKeptSide = 256;
  /// Shows a texture that changes, such as a video's.
  static SpriteRef FromTexture(std::shared_ptr<Texture> texture);

  const std::string& Name() const { return name_; }
  /// In pixels.
  Vec2 Size() const { return size_; }
  /// The copy that suits drawing one of its pixels `scale` window pixels wide.
  const TextureRegion& Region(float scale) const;

 private:
  struct Copy {
    TextureRegion region;
    /// Empty unless the sprite was made `Decoded`.
    Bitmap pixels;
  };

  std::string name_;
  Vec2 size_;
  /// Stays compressed: the atlas holds the only decoded pixels, but for the kept copies.
  std::string png_;
  mutable std::vector<Copy> copies_;
};

}  // namespace engine
