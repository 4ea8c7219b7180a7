#pragma once

#include "game/prelude.h"

namespace game {

/// Stars under the camera that slide past at their own depth, so that the stage is seen to move.
class StarField final : public Renderer {
 public:
  struct Look {
    std::string sprite;
    int count;
    Between size;
    Between opacity;
    /// The share of the camera's movement that a star slides by.
    Between parallax;
    /// Height over width.
    float stretch = 1;
    /// World units a second, on top of the slide.
    float fall = 0;
  };

  StarField(const Look& look, uint64_t seed);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Star {
    Vec2 place;
    Vec2 size;
    float opacity;
    float parallax;
  };

  SpriteRef sprite_;
  float fall_;
  std::vector<Star> stars_;
};

}  // namespace game
