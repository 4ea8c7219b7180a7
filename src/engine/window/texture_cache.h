#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/window/gl_calls.h"

namespace engine {

/// The graphics card's copies of the game's textures. A texture gets its room on the card the
/// first time that it is readied or drawn, its rows as they are written through `Texture::Edit`,
/// and loses its room once it is freed or emptied. It makes its calls through the renderer's.
class TextureCache {
 public:
  explicit TextureCache(GlCalls& gl) : gl_(gl) {}
  TextureCache(const TextureCache&) = delete;

  /// Makes room on the card for it, and binds it. Nothing is drawn from it before its rows are
  /// written, and they are sent as they are.
  void Ready(const std::shared_ptr<Texture>& texture);
  /// Binds it, once it has room and the rows written since the last time; true when it sent any.
  bool Bind(const std::shared_ptr<Texture>& texture);
  /// Every pixel that the card holds of it is opaque.
  bool KnownOpaque(const Texture& texture);
  /// Gives back the room of textures freed or emptied since the last time.
  void ForgetFreed();

 private:
  struct Uploaded {
    std::weak_ptr<Texture> texture;
    /// Made by the calls, which alone read it.
    std::shared_ptr<unsigned> name;
    /// Every pixel that the card holds of it is.
    bool opaque = false;
  };

  Uploaded* Find(const Texture& texture);
  /// False when the card has no room for it yet.
  bool BindKnown(const std::shared_ptr<Texture>& texture);
  void BindNew(const std::shared_ptr<Texture>& texture);

  GlCalls& gl_;
  std::vector<Uploaded> uploaded_;
};

}  // namespace engine
