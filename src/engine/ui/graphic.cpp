#include "engine/ui/graphic.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Paint Tinted(Paint paint, Color tint) {
  paint.from = paint.from * tint;
  paint.to = paint.to * tint;
  return paint;
}

bool Seen(const Paint& paint) { return paint.from.a > 0 || paint.to.a > 0; }

Rect Fitted(const Rect& rect, Vec2 shape) {
  const Vec2 scale = rect.Size() / shape;
  return Rect::Around(rect.Centre(), shape * std::min(scale.x, scale.y));
}

Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
    case Image::Fill::Top: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

void Image::Draw(Painter& painter) {
  Rect rect = GetRect().LocalRect();
  const float amount = Clamp01(fillAmount);
  if (!sprite || amount == 0 || color.a <= 0 || rect.Empty()) return;
  if (keepAspect && border <= 0) rect = Fitted(rect, sprite->Size());

  painter.SetBlend(blend);
  if (amount < 1 && fill == Fill::Radial) {
    painter.DrawSpriteSector(*sprite, rect, 90, -360 * amount, color);
  } else if (amount < 1) {
    const Rect part = FilledPart(fill, amount);
    const Rect shown{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    painter.DrawSprite(*sprite, shown, color, part);
  } else if (border > 0) {
    painter.DrawSpriteSliced(*sprite, rect, border, color);
  } else if (radius > 0) {
    painter.DrawSpriteRounded(*sprite, rect, radius, color);
  } else {
    painter.DrawSprite(*sprite, rect, color);
  }
}

void Box::Draw(Painter& painter) {
  const Rect rect = GetRect().LocalRect();
  if (color.a <= 0 || rect.Empty()) return;
  if (Seen(style.glow)) {
    // A glow that is cast to one side is drawn in a little, so that it shows on that side only.
    const float shift = glm::length(style.glowOffset);
    const Rect source = rect.Moved(style.glowOffset).Grown(-shift / 2);
    // Moved by `shift` and shrunk by half of it, the glow's edge lies at most half of it outside
    // the fill's, which paints over whatever of the glow lies further inside.
    const bool opaque =
        std::min({style.fill.from.a, style.fill.to.a, color.a}) >= 1 && painter.Opacity() >= 1;
    painter.Glow(source, style.radius, style.glowSpread, Tinted(style.glow, color),
                 opaque ? shift / 2 : std::numeric_limits<float>::infinity());
  }
  if (Seen(style.fill) && style.radius > 0) {
    painter.FillRounded(rect, style.radius, Tinted(style.fill, color));
  } else if (Seen(style.fill)) {
    painter.FillRect(rect, Tinted(style.fill, color));
  }
  if (style.line.a > 0) {
    painter.StrokeRounded(rect, style.radius, style.lineWidth, style.line * color);
  }
}

}  // namespace engine
