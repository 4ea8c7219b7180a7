#include "game/stage/line/pill_renderer.h"

namespace game {
namespace {

constexpr float kHalo = 0.24f;
constexpr float kFrameWidth = 5 / kPixelsPerUnit;

}  // namespace

void PillRenderer::SetSize(Vec2 size) {
  size_ = size;
  BoundsChanged();
}

Rect PillRenderer::Bounds() const { return Rect::Around({0, 0}, size_).Grown(2 * kHalo); }

void PillRenderer::Draw(Painter& painter) {
  const Rect rect = Rect::Around({0, 0}, size_);
  if (style_ == Style::Frame) {
    // Cubed, so that a spent target's frame recedes well behind the live ones.
    painter.StrokeRounded(rect, size_.x, kFrameWidth, color.Faded(color.a * color.a));
    return;
  }
  painter.Glow(rect.Grown(kHalo / 2), 1, kHalo, color.Faded(0.55f));
  painter.FillRounded(rect, size_.x, color);
}

}  // namespace game
