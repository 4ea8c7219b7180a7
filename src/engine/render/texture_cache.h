#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame_plan.h"
#include "engine/render/sprite.h"

namespace engine {

/// What the graphics card holds of the game's textures, kept without GL: each frame's plan asks
/// for a texture's room on the card the first time that it is readied or drawn, for its rows as
/// they are written through `Texture::Edit`, and for its room to be given back once it is freed or
/// emptied. The plan names each texture by a small number of its own, given again once freed.
class TextureCache {
 public:
  /// Asks for room on the card for it, if it has none. Nothing is drawn from it before its rows
  /// are written, and they are sent as they are.
  void Ready(const std::shared_ptr<Texture>& texture, FramePlan& plan);
  /// Asks for room for it if it has none, and for the rows written since the last time, all of
  /// them when it is new; true when it asked for any.
  bool Upload(const std::shared_ptr<Texture>& texture, FramePlan& plan);
  /// Its number in the plans; it has room on the card.
  uint32_t Number(const Texture& texture);
  /// Every pixel that the card holds of it is opaque.
  bool KnownOpaque(const Texture& texture);
  /// Gives back the room of textures freed or emptied since the last time.
  void ForgetFreed(FramePlan& plan);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> texture;
    uint32_t number;
    /// Every pixel that the card holds of it is.
    bool opaque = false;
  };

  Uploaded* Find(const Texture& texture);
  Uploaded& Create(const std::shared_ptr<Texture>& texture, FramePlan& plan);

  std::vector<Uploaded> uploaded_;
  /// Numbers given back, to be given again before new ones.
  std::vector<uint32_t> freeNumbers_;
  uint32_t nextNumber_ = 0;
};

}  // namespace engine
