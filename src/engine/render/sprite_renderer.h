#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a sprite centred on its object, 192 of its pixels to a world unit.
class SpriteRenderer final : public Renderer {
 public:
  Color color;
  Blend blend = Blend::Normal;
  bool flipX = false;

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName) : sprite_(Sprite::Load(spriteName)) {}

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);
  /// The sprite's own size unless one was set.
  Vec2 Size() const;
  /// With a `border`, in the sprite's pixels, only its middle stretches.
  void SetSize(Vec2 size, float border = 0);

  Rect Bounds() const override { return Rect::Around({0, 0}, Size()); }
  void Draw(Painter& painter) override;

 private:
  SpriteRef sprite_;
  std::optional<Vec2> size_;
  float border_ = 0;
};

/// Draws whatever a function paints: rings, bars, glows. `color` is handed to the function.
class ShapeRenderer final : public Renderer {
 public:
  using Shape = std::function<void(Painter&, Color)>;

  Color color;

  ShapeRenderer(const Rect& bounds, Shape shape) : bounds_(bounds), shape_(std::move(shape)) {}

  void SetBounds(const Rect& bounds);
  Rect Bounds() const override { return bounds_; }
  void Draw(Painter& painter) override { shape_(painter, color); }

 private:
  Rect bounds_;
  Shape shape_;
};

}  // namespace engine
