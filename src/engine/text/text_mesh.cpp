/*
 * Keeps a text layout in step with its string and style, and draws it in the object's space.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/painter.h"

namespace engine {

void TextMesh::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Reshape();
}

void TextMesh::SetStyle(const TextStyle& style) {
  style_ = style;
  Reshape();
}

void TextMesh::Reshape() {
  layout_ = TextLayout(text_, style_);
  BoundsChanged();
}

Rect TextMesh::Bounds() const {
  const Vec2 size = layout_.Size() * PixelSize();
  // Left gives 0.5, Centre 0 and Right -0.5 of the width, so the box starts at, straddles or ends
  // at the object's origin.
  const float shift = (1 - static_cast<float>(style_.align)) / 2;
  return Rect::Around({size.x * shift, 0}, size);
}

void TextMesh::Draw(Painter& painter) {
  const Rect bounds = Bounds();
  const Vec2 topLeft(bounds.min.x, bounds.max.y);
  // The layout draws in pixels downwards from its top left, so this scales pixels to units there.
  painter.SetTransform(Owner().ToWorld() * Affine::From(topLeft, 0, Vec2(PixelSize())));
  layout_.Draw(painter, {0, 0}, color);
  painter.SetTransform(Owner().ToWorld());
}

}  // namespace engine
