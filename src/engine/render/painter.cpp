/*
 * Turns rectangles, sprites and flat triangles into vertices, indices and batches in a DrawList
 * that the painter refers to but does not own. A drawing call first picks a texture, which may
 * open a batch, then adds vertices under the current transform, opacity and blend, and joins them
 * by index. The view has to be set before the transform, since setting it resets the transform,
 * and the texture has to be picked before a shape's first index is written. Clips form a stack in
 * the list, so pushes and pops must balance.
 */
#include "engine/render/painter.h"

#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/light_pictures.h"
#include "engine/render/painter_fill.h"

namespace engine {

// The private constructor runs first and leaves drawing out of sight on, so it is turned off here
// before the frame begins.
Painter::Painter(DrawList& list, float scale) : Painter(list, scale, BetweenFrames()) {
  outOfSight_ = false;
  Atlas& atlas = Atlas::Instance();
  atlas.BeginFrame(scale);
  LightPictures::Instance().BeginFrame();
  if (atlas.Next()) list_.readied.push_back(atlas.Next());
}

Painter::Painter(DrawList& list, float scale, BetweenFrames)
    : list_(list), scale_(scale), outOfSight_(true) {
  list_.white = Atlas::Instance().White();
  // The whole window lies at the bottom of the clip stack, so that `clips.back()` has something to
  // return while pushes and pops balance.
  list_.clips.push_back({{0, 0}, kScreenSize * scale});
  SetView({});
}

Painter Painter::OutOfSight(DrawList& list, float scale) { return {list, scale, BetweenFrames()}; }

void Painter::SetView(const Affine& view) {
  // Scales screen pixels to window pixels and moves the origin from the window's centre to its
  // bottom left.
  view_ = Affine::From(kScreenSize * scale_ / 2.f, 0, Vec2(scale_)) * view;
  SetTransform({});
}

void Painter::SetTransform(const Affine& toWorld) {
  toWindow_ = view_ * toWorld;
  // Compares squared lengths and takes one root: axes stretched to 2 and 3 pixels give 3. The
  // small floor keeps Fringe() from dividing by zero when the transform flattens everything.
  const float longest =
      std::max(glm::dot(toWindow_.x, toWindow_.x), glm::dot(toWindow_.y, toWindow_.y));
  pixelsPerUnit_ = std::max(std::sqrt(longest), 1e-6f);
}

void Painter::PushClip(const Rect& rect) {
  // A turned rectangle clips to its upright bounds in the window. Intersecting with the clip on
  // top means that a nested clip can only shrink.
  list_.clips.push_back(list_.clips.back().Intersection(toWindow_.Bounds(rect)));
}

void Painter::PopClip() { list_.clips.pop_back(); }

bool Painter::Visible(const Rect& rect) const {
  if (outOfSight_) return true;
  const Rect& clip = list_.clips.back();
  return !clip.Empty() && clip.Overlaps(toWindow_.Bounds(rect));
}

void Painter::UseTexture(const std::shared_ptr<Texture>& texture) {
  auto& batches = list_.batches;
  const Rect& clip = list_.clips.back();
  if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) return;
  // A batch that no index has joined yet would draw nothing, so the new one replaces it.
  if (!batches.empty() && batches.back().firstIndex == list_.indices.size()) batches.pop_back();
  batches.push_back({texture, clip, list_.indices.size()});
}

Painter::Fill Painter::Solid(const Paint& paint, const Rect& bounds) {
  const TextureRegion& white = Atlas::Instance().White();
  UseTexture(white.texture);
  Fill fill{.from = paint.from, .uvOrigin = white.uv.min, .uvBounds = white.uv};
  const Vec2 axis = paint.end - paint.start;
  // A plain colour leaves `change` at zero. This return also keeps the divisions below from
  // meeting a gradient without length or bounds without size.
  if (paint.from == paint.to || axis == Vec2(0) || bounds.Empty()) return fill;
  const Vec2 slope = axis / glm::dot(axis, axis);
  fill.change = paint.to - paint.from;
  // Folds the step from position to share of the bounds into the slope, so that a vertex needs one
  // dot product. For bounds from x = 10 to 30 and a gradient from left to right, the slope is 0.05
  // and the offset -0.5, which gives 0 at x = 10 and 1 at x = 30.
  fill.slope = slope / bounds.Size();
  fill.offset = -glm::dot(fill.slope, bounds.min) - glm::dot(slope, paint.start);
  return fill;
}

Painter::Fill Painter::Textured(const TextureRegion& region, const Rect& bounds, Color tint) {
  UseTexture(region.texture);
  // The y scale is negative because the texture's v grows downwards: the top left of the bounds
  // meets `uv.min` and the bottom right meets `uv.max`. The bounds must have a size, as it divides
  // here.
  const Vec2 scale = region.uv.Size() / bounds.Size() * Vec2(1, -1);
  return {.from = tint,
          .uvOrigin = region.uv.min - Vec2(bounds.min.x, bounds.max.y) * scale,
          .uvScale = scale,
          .uvBounds = region.uv};
}

// Asks for the region by window pixels to one sprite pixel, on the axis that is stretched more. A
// 100 by 50 sprite drawn 200 by 50 at 1.5 pixels per unit asks for 3. The absolute value serves
// mirrored rectangles, whose size is negative.
const TextureRegion& Painter::RegionFor(const Sprite& sprite, Vec2 size) const {
  const Vec2 scale = glm::abs(size) / sprite.Size();
  return sprite.Region(std::max(scale.x, scale.y) * pixelsPerUnit_);
}

uint32_t Painter::NextVertex() const { return static_cast<uint32_t>(list_.vertices.size()); }

void Painter::AddVertex(Vec2 position, Vec2 uv, Color color) {
  AddWindowVertex(toWindow_.Point(position), uv, color);
}

void Painter::AddWindowVertex(Vec2 position, Vec2 uv, Color color) {
  const float alpha = Clamp01(color.a * opacity_) * 255;
  // Rounds without a call into the maths library, which this would make for every corner of
  // every shape. Adding a half before cutting is exact here, as nothing is below zero.
  const auto byte = [alpha](float channel) {
    return static_cast<uint32_t>(Clamp01(channel) * alpha + 0.5f);  // NOLINT(*-incorrect-roundings)
  };
  // Light that adds has no alpha, so that it hides nothing of what lies below.
  const uint32_t alphaByte = blend_ == Blend::Normal ? byte(1) : 0;
  list_.vertices.push_back(
      {position, uv, byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | alphaByte << 24});
}

void Painter::AddVertex(const Fill& fill, Vec2 position, float alpha) {
  const Color color =
      fill.from + fill.change * Clamp01(glm::dot(position, fill.slope) + fill.offset);
  const Vec2 uv = fill.uvOrigin + position * fill.uvScale;
  // Soft edges reach past the bounds, and the clamp keeps them from taking texels of a neighbour
  // in the shared texture.
  AddVertex(position, glm::clamp(uv, fill.uvBounds.min, fill.uvBounds.max), color.Faded(alpha));
}

void Painter::AddQuad(const Fill& fill, const Rect& rect) {
  const uint32_t first = NextVertex();
  for (const float y : {rect.min.y, rect.max.y}) {
    for (const float x : {rect.min.x, rect.max.x}) AddVertex(fill, {x, y}, 1);
  }
  JoinGrid(first, 2, 2, false);
}

// Expects `rows * columns` vertices from `first` on, row by row. Only indices are written, so
// callers may add the vertices afterwards. Two closed rows of 4 make 4 cells, hence 24 indices.
void Painter::JoinGrid(uint32_t first, int rows, int columns, bool closed) {
  const int cells = closed ? columns : columns - 1;
  if (rows < 2 || cells < 1) return;
  const size_t start = list_.indices.size();
  list_.indices.resize(start + size_t{6} * (rows - 1) * cells);
  uint32_t* index = list_.indices.data() + start;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < cells; ++column) {
      const uint32_t a = first + row * columns + column;
      // In a closed grid the last column joins the first of its own row, which `a - column` finds.
      const uint32_t b = column + 1 == columns ? a - column : a + 1;
      for (const uint32_t corner : {a, b, a + columns, b, b + columns, a + columns})
        *index++ = corner;
    }
  }
}

// Fits convex outlines, as every triangle shares the first vertex: a count of 4 gives 0, 1, 2 and
// 0, 2, 3.
void Painter::JoinFan(uint32_t first, int count, int stride) {
  for (int i = 1; i + 1 < count; ++i) {
    for (const int corner : {0, i, i + 1}) list_.indices.push_back(first + corner * stride);
  }
}

void Painter::FillRect(const Rect& rect, const Paint& paint) {
  if (paint.from.a > 0 || paint.to.a > 0) AddQuad(Solid(paint, rect), rect);
}

void Painter::Triangle(const ColoredPoint& a, const ColoredPoint& b, const ColoredPoint& c) {
  // Called for the white texture and its place alone; the colours come from the points.
  const Fill fill = Solid({}, {});
  JoinFan(NextVertex(), 3, 1);
  for (const ColoredPoint* point : {&a, &b, &c})
    AddVertex(point->position, fill.uvOrigin, point->color);
}

void Painter::DrawRegion(const TextureRegion& region, const Rect& rect, Color tint) {
  if (tint.a <= 0) return;
  AddRegion(region,
            {toWindow_.Point(rect.min), toWindow_.Point({rect.max.x, rect.min.y}),
             toWindow_.Point({rect.min.x, rect.max.y}), toWindow_.Point(rect.max)},
            tint);
}

void Painter::AddRegion(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                        Color tint) {
  UseTexture(region.texture);
  JoinGrid(NextVertex(), 2, 2, false);
  const Rect& uv = region.uv;
  AddWindowVertex(corners[0], {uv.min.x, uv.max.y}, tint);
  AddWindowVertex(corners[1], uv.max, tint);
  AddWindowVertex(corners[2], uv.min, tint);
  AddWindowVertex(corners[3], {uv.max.x, uv.min.y}, tint);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, const Rect& part) {
  // Tests for zero and not for an empty rectangle, so that a negative size can still mirror the
  // sprite.
  if (tint.a <= 0 || rect.Width() * rect.Height() * part.Width() * part.Height() == 0) return;
  const Vec2 size = rect.Size() / part.Size();
  const TextureRegion& region = RegionFor(sprite, size);
  if (part == Rect{{0, 0}, {1, 1}}) return DrawRegion(region, rect, tint);
  // Where the whole sprite would begin if `part` filled `rect`. With 0.25 to 0.75 shown over 50
  // units, the whole is 100 wide and starts 25 to the left.
  const Vec2 corner = rect.min - part.min * size;
  AddQuad(Textured(region, {corner, corner + size}, tint), rect);
}

void Painter::DrawSpriteSliced(const Sprite& sprite, const Rect& rect, float border, Color tint) {
  if (tint.a <= 0 || rect.Empty()) return;
  const TextureRegion& region = RegionFor(sprite, sprite.Size());
  UseTexture(region.texture);
  // A rectangle narrower than two borders squeezes them to half its size each, while the texture
  // cuts below stay where they are.
  const Vec2 edge = glm::min(Vec2(border), rect.Size() / 2.f);
  const Vec2 uvEdge = border / sprite.Size() * region.uv.Size();
  const Vec2 cuts[] = {rect.min, rect.min + edge, rect.max - edge, rect.max};
  const Vec2 uvCuts[] = {region.uv.min, region.uv.min + uvEdge, region.uv.max - uvEdge,
                         region.uv.max};
  JoinGrid(NextVertex(), 4, 4, false);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      AddVertex({cuts[x].x, cuts[y].y}, {uvCuts[x].x, uvCuts[3 - y].y}, tint);
  }
}

void Painter::DrawSpriteSector(const Sprite& sprite, const Rect& rect, float fromDegrees,
                               float sweepDegrees, Color tint) {
  if (tint.a <= 0 || rect.Empty() || !(std::abs(sweepDegrees) > 0)) return;
  const Fill fill = Textured(RegionFor(sprite, rect.Size()), rect, tint);
  // A negative sweep starts from its far end, so that `to` is never below `from`: 90 degrees swept
  // by -60 runs from 30 to 90.
  const float from = WrapDegrees(fromDegrees + std::min(sweepDegrees, 0.f));
  const float to = from + std::min(std::abs(sweepDegrees), 360.f);
  const auto addRim = [&](float degrees) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Dividing by the larger component puts the point on the edge of a square, which is then
    // stretched to the rectangle. The corners therefore lie at 45 degrees and every 90 after,
    // whatever the rectangle's proportions.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    AddVertex(fill, rect.Centre() + direction / reach * rect.Size() / 2.f, 1);
  };

  const uint32_t first = NextVertex();
  AddVertex(fill, rect.Centre(), 1);
  addRim(from);
  // Corners strictly inside the sweep need a vertex of their own, or the fan would cut straight
  // across them.
  for (int corner = 45; static_cast<float>(corner) < to; corner += 90) {
    if (static_cast<float>(corner) > from) addRim(static_cast<float>(corner));
  }
  addRim(to);
  JoinFan(first, static_cast<int>(NextVertex() - first), 1);
}

}  // namespace engine
