#pragma once

#include "game/prelude.h"

namespace game {

/// An upright pill that is sharp at any length: a target's glowing bar, or the frame around it.
class PillRenderer final : public Renderer {
 public:
  enum class Style { Bar, Frame };

  explicit PillRenderer(Style style) : style_(style) {}

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  Color color;

 private:
  Style style_;
  Vec2 size_;
};

}  // namespace game
