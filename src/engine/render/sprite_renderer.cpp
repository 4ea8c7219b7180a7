/*
 * Draws sprites, plain or with a fixed border, and shapes painted by a function. Every setter here
 * that can alter the bounds ends in `BoundsChanged`.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::SetSprite(SpriteRef sprite) {
  sprite_ = std::move(sprite);
  BoundsChanged();
}

Vec2 SpriteRenderer::Size() const {
  return size_ ? *size_ : sprite_ ? sprite_->Size() * PixelSize() : Vec2(0);
}

void SpriteRenderer::SetSize(Vec2 size, float border) {
  size_ = size;
  border_ = border;
  BoundsChanged();
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite_) return;
  painter.SetBlend(blend);
  if (border_ > 0) {
    // The border is in the sprite's pixels, so the drawing is too: in the world, a width of 2
    // becomes 384 pixels under a scale of 1/192.
    painter.SetTransform(Owner().ToWorld() * Affine::From({0, 0}, 0, Vec2(PixelSize())));
    painter.DrawSpriteSliced(*sprite_, Rect::Around({0, 0}, Size() / PixelSize()), border_, color);
    painter.SetTransform(Owner().ToWorld());
  } else {
    painter.DrawSprite(*sprite_, Rect::Around({0, 0}, Size() * Vec2(flipX ? -1 : 1, 1)), color);
  }
  painter.SetBlend(Blend::Normal);
}

void ShapeRenderer::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  BoundsChanged();
}

}  // namespace engine
