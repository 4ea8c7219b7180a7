#pragma once

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct DrawList;
struct Vertex;

enum class Blend { Normal, Additive };

/// A colour, or a straight gradient between two.
struct Paint {
  Color from;
  Color to;
  /// The gradient's ends within the shape's bounds: (0, 0) is bottom left and (1, 1) top right.
  Vec2 start{0, 0};
  Vec2 end{1, 0};

  constexpr Paint(Color color = kWhite) : from(color), to(color) {}
  constexpr Paint(Color from, Color to, Vec2 start = {0, 0}, Vec2 end = {1, 0})
      : from(from), to(to), start(start), end(end) {}
  static constexpr Paint Vertical(Color top, Color bottom) { return {top, bottom, {0, 1}, {0, 0}}; }
};

struct ColoredPoint {
  Vec2 position;
  Color color;
};

/// A point of a line that changes in width and colour.
struct StrokePoint {
  Vec2 position;
  float width;
  Color color;
};

/// Turns shapes and pictures into batched triangles. Shapes are geometry with soft edges, sharp
/// at any size, and share one texture with sprites and text: only a clip or a video ends a batch.
class Painter {
 public:
  /// `scale` is window pixels to a screen pixel. It begins a frame of the atlas.
  Painter(DrawList& list, float scale);
  /// For putting pictures and glyphs in the atlas between frames: it draws what lies out of sight
  /// too, and begins no frame.
  static Painter OutOfSight(DrawList& list, float scale);

  /// From world units to screen pixels, counted from the centre.
  void SetView(const Affine& view);
  /// From the units of what is drawn next to world units.
  void SetTransform(const Affine& toWorld);
  /// Multiplies every colour drawn next.
  void SetOpacity(float opacity) { opacity_ = opacity; }
  float Opacity() const { return opacity_; }
  void SetBlend(Blend blend) { blend_ = blend; }
  /// Confines drawing to the bounds of `rect`, within the clip so far.
  void PushClip(const Rect& rect);
  void PopClip();

  /// Whether any of `rect` could be seen.
  bool Visible(const Rect& rect) const;
  /// From now on draws what lies out of sight too, so that its pictures and glyphs enter the atlas.
  void DrawOutOfSight() { outOfSight_ = true; }
  bool DrawsOutOfSight() const { return outOfSight_; }
  /// Window pixels to one unit of what is drawn next.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// From the units of what is drawn next to window pixels, counted from the bottom left.
  const Affine& ToWindow() const { return toWindow_; }

  /// With hard edges: for what fills the screen or meets its neighbours.
  void FillRect(const Rect& rect, const Paint& paint);
  /// The radius is capped at half the shorter side, which makes a pill.
  void FillRounded(const Rect& rect, float radius, const Paint& paint);
  /// A line `width` wide just inside the shape's edge.
  void StrokeRounded(const Rect& rect, float radius, float width, const Paint& paint);
  /// The shape blurred: full strength `spread` inside its edge, nothing `spread` outside it.
  /// `coveredFrom` is for a glow beneath an opaque shape that paints over all of it that lies
  /// deeper inside its edge than that: the glow is left out a pixel deeper, where none of it is
  /// ever seen.
  void Glow(const Rect& rect, float radius, float spread, const Paint& paint,
            float coveredFrom = std::numeric_limits<float>::infinity());
  void FillCircle(Vec2 centre, float radius, const Paint& paint);
  /// A soft light that fades from its centre to nothing at `radius`.
  void Light(Vec2 centre, float radius, Color color);
  /// A band `width` wide inside `radius`, so a pie when the two are equal. Degrees run
  /// counter-clockwise from the right; the sweep may be negative.
  void Arc(Vec2 centre, float radius, float width, float fromDegrees, float sweepDegrees,
           const Paint& paint);
  void FillConvex(std::span<const Vec2> points, const Paint& paint);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void Stroke(std::span<const StrokePoint> points);
  /// With hard edges.
  void Triangle(const ColoredPoint& a, const ColoredPoint& b, const ColoredPoint& c);

  /// `part` is the share of the sprite that is shown, (0, 0) being its bottom left.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = kWhite,
                  const Rect& part = {{0, 0}, {1, 1}});
  /// Cropped to a rounded shape, or with a large radius to a circle.
  void DrawSpriteRounded(const Sprite& sprite, const Rect& rect, float radius, Color tint = kWhite);
  /// Only the sector that the sweep covers.
  void DrawSpriteSector(const Sprite& sprite, const Rect& rect, float fromDegrees,
                        float sweepDegrees, Color tint = kWhite);
  /// A nine-slice: the sprite's outer `border` pixels keep their size of one unit each.
  void DrawSpriteSliced(const Sprite& sprite, const Rect& rect, float border, Color tint = kWhite);
  void DrawRegion(const TextureRegion& region, const Rect& rect, Color tint);

 private:
  struct BetweenFrames {};
  Painter(DrawList& list, float scale, BetweenFrames);

  /// One outline of a rounded shape: how far outside its edge, and how opaque.
  struct Ring {
    float offset;
    float alpha;
  };
  /// How the vertices of one shape get their colour and their place in the texture.
  struct Fill;

  Fill Solid(const Paint& paint, const Rect& bounds);
  Fill Textured(const TextureRegion& region, const Rect& bounds, Color tint);
  const TextureRegion& RegionFor(const Sprite& sprite, Vec2 size) const;
  void UseTexture(const std::shared_ptr<Texture>& texture);
  void AddVertex(Vec2 position, Vec2 uv, Color color);
  /// At a place in window pixels.
  void AddWindowVertex(Vec2 position, Vec2 uv, Color color);
  /// A picture over the quad whose `corners`, in window pixels, are those of a rectangle at its
  /// least corner, then at its greatest x, its greatest y, and its greatest corner.
  void AddRegion(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color tint);
  void AddVertex(const Fill& fill, Vec2 position, float alpha);
  void AddQuad(const Fill& fill, const Rect& rect);
  /// The rings from the innermost outwards, joined; `filled` fills the innermost. The first
  /// `hidden` rings are left out, and the fill with them, where something opaque paints over them:
  /// the corners keep the facets that all the rings call for, so that the rest lie as they would.
  void AddRings(const Fill& fill, const Rect& rect, float radius, std::span<const Ring> rings,
                bool filled, size_t hidden = 0);
  void JoinGrid(uint32_t first, int rows, int columns, bool closed);
  void JoinFan(uint32_t first, int count, int stride);
  /// Draws a light that holds still from its picture, which is painted from its rings once it has
  /// held still long enough; false when it keeps its rings.
  bool PictureLight(Vec2 centre, float radius, Color color, std::span<const Ring> rings);
  uint32_t NextVertex() const;
  /// The width of a soft edge: one window pixel.
  float Fringe() const { return 1 / pixelsPerUnit_; }

  DrawList& list_;
  float scale_;
  Affine view_;
  Affine toWindow_;
  float pixelsPerUnit_ = 1;
  float opacity_ = 1;
  Blend blend_ = Blend::Normal;
  bool outOfSight_ = false;
};

}  // namespace engine
