#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Something drawn in its object's rectangle.
class Graphic : public InRect<Drawable> {
 public:
  /// Multiplies whatever is drawn.
  Color color;
  /// Stops taps from reaching what lies behind. A control needs none: its rectangle is enough.
  bool raycastTarget = false;

  void SetAlpha(float alpha) { color.a = alpha; }
};

/// A picture. Without a sprite it draws nothing.
class Image final : public Graphic {
 public:
  /// The side from which `fillAmount` of it is shown. `Radial` runs clockwise from the top.
  enum class Fill { Left, Right, Bottom, Top, Radial };

  /// For a video, `VideoPlayer::Picture()`.
  SpriteRef sprite;
  /// Fits the sprite inside the rectangle rather than stretching it.
  bool keepAspect = true;
  /// Rounds the corners; half the size or more crops to a circle.
  float radius = 0;
  /// Above 0, a nine-slice with a border of this many pixels.
  float border = 0;
  Fill fill = Fill::Left;
  float fillAmount = 1;
  Blend blend = Blend::Normal;

  Image() = default;
  explicit Image(std::string_view spriteName) { SetSprite(spriteName); }

  void SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : Sprite::Load(name); }
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();
  void Draw(Painter& painter) override;
};

/// How a `Box` looks.
struct BoxStyle {
  Paint fill;
  /// Half the shorter side or more makes a pill.
  float radius = 0;
  Color line = kClear;
  float lineWidth = 2;
  Paint glow = kClear;
  /// How far the glow reaches beyond the edge.
  float glowSpread = 36;
  Vec2 glowOffset{0, 0};
};

/// A rounded rectangle with a gradient, a hairline and a glow or a shadow.
class Box final : public Graphic {
 public:
  BoxStyle style;

  explicit Box(const BoxStyle& style = {}) : style(style) {}

  void Draw(Painter& painter) override;
};

/// Draws whatever a function paints. It is handed the rectangle and `color`.
class Drawing final : public Graphic {
 public:
  using Function = std::function<void(Painter&, const Rect&, Color)>;

  explicit Drawing(Function paint) : paint_(std::move(paint)) {}

  void Draw(Painter& painter) override { paint_(painter, GetRect().LocalRect(), color); }

 private:
  Function paint_;
};

}  // namespace engine
