// The painter's curved shapes. Each is a few outlines of differing opacity, joined by triangles.

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/light_pictures.h"
#include "engine/render/painter.h"
#include "engine/render/painter_fill.h"

namespace engine {
namespace {

constexpr int kMostSegments = 24;

/// How many segments keep a quarter circle within a fifth of a pixel of the true curve.
int SegmentsFor(float pixelRadius) {
  // Grows with the square root of the radius: 100 pixels give 1 + 11 = 12 segments, and from 400
  // pixels on the count stays at 24.
  return 1 + static_cast<int>(Clamp01(std::sqrt(pixelRadius) * 1.2f / kMostSegments) *
                              (kMostSegments - 1));
}

/// Directions over a quarter turn from the right, both ends included.
std::span<const Vec2> QuarterCircle(int segments) {
  // Built once for each count from 1 to 24 and kept for good, so the returned span stays valid.
  // Row 0 is not filled, so `segments` must be at least 1.
  static const auto tables = [] {
    std::array<std::array<Vec2, kMostSegments + 1>, kMostSegments + 1> all;
    for (int count = 1; count <= kMostSegments; ++count) {
      for (int i = 0; i <= count; ++i) all[count][i] = Rotated({1, 0}, 90.f * i / count);
    }
    return all;
  }();
  return std::span(tables[segments]).first(segments + 1);
}

// The unit normal to the left of the way from one point to the other: a step to the right gives
// one that points up.
Vec2 LeftOf(Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); }

/// The offset that keeps unit distance from both sides of a corner, held short at sharp ones.
Vec2 Mitre(Vec2 before, Vec2 after) {
  // A zero normal stands for a missing side, as at the ends of a stroke, and leaves the other
  // side's normal as it is.
  if (before == Vec2(0) || after == Vec2(0)) return before + after;
  // At a right angle the normals (1, 0) and (0, 1) give (1, 1), one unit from both sides; on a
  // straight run the sum is halved back to unit length. The floor of 0.5 takes over where the
  // normals are more than 120 degrees apart.
  return (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
}

bool Invisible(const Paint& paint) { return paint.from.a <= 0 && paint.to.a <= 0; }

}  // namespace

// Lays one outline for each ring, all with the same number of vertices so that JoinGrid can join
// them row by row. At least two rings are needed, in order of growing offset, and the colour and
// texture must have been picked by making `fill`.
void Painter::AddRings(const Fill& fill, const Rect& rect, float radius,
                       std::span<const Ring> rings, bool filled, size_t hidden) {
  const Vec2 half = rect.Size() / 2.f, centre = rect.Centre();
  const float shorter = std::min(half.x, half.y);
  radius = std::clamp(radius, 0.f, shorter);
  // Soft shapes hide their corners' facets.
  const float softness = std::max((rings[1].offset - rings[0].offset) * pixelsPerUnit_ / 2, 1.f);
  const auto quarter = QuarterCircle(
      SegmentsFor((radius + rings.back().offset) * pixelsPerUnit_ / std::min(softness, 4.f)));

  const uint32_t first = NextVertex();
  int outlines = 0;
  std::optional<Ring> before;
  for (const Ring& ring : rings.subspan(std::min(hidden, rings.size()))) {
    // No outline goes deeper than half the shorter side, where it has shrunk to a line or a point;
    // beyond that it would turn inside out.
    const float offset = std::max(ring.offset, -shorter);
    // An outline where the one before lies, as opaque, would be joined to it by triangles that
    // cover nothing, as a line a pixel wide has.
    if (before && before->offset == offset && before->alpha == ring.alpha) continue;
    before = Ring{offset, ring.alpha};
    ++outlines;
    // The corner's radius follows the offset, and `core` is what is left of the straight part. For
    // a 40 by 20 rectangle of radius 5, an offset of 1 gives a bend of 6 and a core of (15, 5). At
    // -8 the bend is 0, so each corner's vertices fall on one point but still count.
    const float bend = std::max(radius + offset, 0.f);
    const Vec2 core = half + offset - bend;
    const auto add = [&](Vec2 side, Vec2 direction) {
      AddVertex(fill, centre + side * (core + direction * bend), ring.alpha);
    };
    for (const Vec2 d : quarter) add({1, 1}, d);
    // Swapping x and y runs the quarter backwards. In the mirrored quadrants this keeps the
    // outline going counter-clockwise from one corner to the next.
    for (const Vec2 d : quarter) add({-1, 1}, {d.y, d.x});
    for (const Vec2 d : quarter) add({-1, -1}, d);
    for (const Vec2 d : quarter) add({1, -1}, {d.y, d.x});
  }
  const int columns = 4 * static_cast<int>(quarter.size());
  // The fan fills the first outline, which is the innermost only when no ring was left out.
  if (filled && hidden == 0) JoinFan(first, columns, 1);
  JoinGrid(first, outlines, columns, true);
}

void Painter::FillRounded(const Rect& rect, float radius, const Paint& paint) {
  if (rect.Empty() || Invisible(paint)) return;
  // Fades over one window pixel that straddles the true edge.
  const Ring rings[] = {{-Fringe() / 2, 1}, {Fringe() / 2, 0}};
  AddRings(Solid(paint, rect), rect, radius, rings, true);
}

void Painter::DrawSpriteRounded(const Sprite& sprite, const Rect& rect, float radius, Color tint) {
  if (rect.Empty() || tint.a <= 0) return;
  const Ring rings[] = {{-Fringe() / 2, 1}, {Fringe() / 2, 0}};
  AddRings(Textured(RegionFor(sprite, rect.Size()), rect, tint), rect, radius, rings, true);
}

void Painter::StrokeRounded(const Rect& rect, float radius, float width, const Paint& paint) {
  if (rect.Empty() || Invisible(paint)) return;
  // A line thinner than a pixel is drawn a pixel wide, and fainter.
  const float soft = Fringe() / 2, alpha = Clamp01(width / Fringe());
  // Widened only after `alpha` is taken: a quarter of a pixel becomes one pixel at a quarter of
  // the strength. The two middle rings then coincide, and AddRings drops one.
  width = std::max(width, Fringe());
  const Ring rings[] = {{-width - soft, 0}, {-width + soft, alpha}, {-soft, alpha}, {soft, 0}};
  AddRings(Solid(paint, rect), rect, radius, rings, false);
}

void Painter::Glow(const Rect& rect, float radius, float spread, const Paint& paint,
                   float coveredFrom) {
  if (rect.Empty() || Invisible(paint)) return;
  // The strengths mirror each other around one half at the edge, such as 0.7 and 0.3, which
  // imitates a blur.
  const Ring rings[] = {{-spread, 1},           {-0.6f * spread, 0.92f}, {-0.25f * spread, 0.7f},
                        {0.25f * spread, 0.3f}, {0.6f * spread, 0.08f},  {spread, 0}};
  // An outline lies no deeper than the middle of the shape. The pixel beyond covers the soft edge
  // of what covers it, and the facets of both.
  const float deepest = std::min(rect.Width(), rect.Height()) / 2;
  const auto covered = [&](const Ring& ring) {
    return std::min(-ring.offset, deepest) >= coveredFrom + Fringe();
  };
  // Only the rings inside the last one covered: that one still bounds what is seen.
  const auto seenFrom = std::ranges::find_if_not(rings, covered) - std::begin(rings);
  AddRings(Solid(paint, rect), rect, std::max(radius, spread / 2), rings, true,
           std::max<ptrdiff_t>(seenFrom - 1, 0));
}

void Painter::FillCircle(Vec2 centre, float radius, const Paint& paint) {
  FillRounded(Rect::Around(centre, Vec2(2 * radius)), radius, paint);
}

void Painter::Light(Vec2 centre, float radius, Color color) {
  if (!(radius > 0) || color.a <= 0) return;
  std::array<Ring, 10> rings;
  for (size_t i = 0; i < rings.size(); ++i) {
    // The strength is (1 - out²)³, so the fade is level at both ends: 1 at the centre, about 0.7 a
    // third of the way out, 0 at the rim. The first ring has shrunk to the centre, which is why
    // the rings need no fill.
    const float out = static_cast<float>(i) / (rings.size() - 1), rest = 1 - out * out;
    rings[i] = {(out - 1) * radius, rest * rest * rest};
  }
  if (radius * pixelsPerUnit_ <= LightPictures::kLargestRadius &&
      PictureLight(centre, radius, color, rings)) {
    return;
  }
  AddRings(Solid(color, {}), Rect::Around(centre, Vec2(2 * radius)), radius, rings, false);
}

bool Painter::PictureLight(Vec2 centre, float radius, Color color, std::span<const Ring> rings) {
  LightPictures& pictures = LightPictures::Instance();
  const Vec2 at = toWindow_.Point(centre), pixel = glm::floor(at);
  // Holds only the position within its pixel, so lights a whole number of pixels apart share a
  // picture: (100.25, 40.5) gives (0.25, 0.5). The colour is not part of it, as it comes in as a
  // tint when the picture is drawn.
  const LightPictures::Key key{at - pixel, toWindow_.x * radius, toWindow_.y * radius};
  const auto [found, stayed] = pictures.See(key);
  const LightPictures::Picture* picture = found;
  if (!picture && !stayed) return false;
  if (!picture) {
    // Its rings, painted on the processor and taken off the list again.
    const uint32_t first = NextVertex();
    const size_t firstIndex = list_.indices.size();
    AddRings(Solid(color, {}), Rect::Around(centre, Vec2(2 * radius)), radius, rings, false);
    // Relies on AddRings having dropped no ring, which holds because the offsets of a light all
    // differ. The division below then finds the ring of each vertex.
    const size_t perRing = (NextVertex() - first) / rings.size();
    std::vector<Vec2> points;
    std::vector<float> strengths;
    for (uint32_t vertex = first; vertex < NextVertex(); ++vertex) {
      points.push_back(list_.vertices[vertex].position);
      strengths.push_back(rings[(vertex - first) / perRing].alpha);
    }
    std::vector<uint32_t> indices(list_.indices.begin() + static_cast<ptrdiff_t>(firstIndex),
                                  list_.indices.end());
    // The copied points count from 0, while the list's indices count from its first vertex.
    for (uint32_t& index : indices) index -= first;
    list_.vertices.resize(first);
    // With both lengths restored, a batch that the rings opened is empty again, and UseTexture
    // reuses or replaces it.
    list_.indices.resize(firstIndex);
    picture = &pictures.Paint(key, pixel, points, strengths, indices);
  }
  // The picture's place is kept relative to a whole pixel, so it is moved to the pixel of this
  // light.
  const Rect pixels = picture->pixels.Moved(pixel);
  AddRegion(
      picture->region,
      {pixels.min, Vec2(pixels.max.x, pixels.min.y), Vec2(pixels.min.x, pixels.max.y), pixels.max},
      color);
  return true;
}

void Painter::Arc(Vec2 centre, float radius, float width, float fromDegrees, float sweepDegrees,
                  const Paint& paint) {
  if (!(radius > 0 && std::abs(sweepDegrees) > 0) || Invisible(paint)) return;
  sweepDegrees = std::clamp(sweepDegrees, -360.f, 360.f);
  const Fill fill = Solid(paint, Rect::Around(centre, Vec2(2 * radius)));
  const float soft = Fringe() / 2, alpha = Clamp01(width / Fringe());
  const float inner = radius - std::max(width, Fringe());
  // Here the offsets are distances from the centre. When the band reaches the centre, its
  // innermost ring is opaque, as a fade there would leave a faint spot in the middle of a pie.
  const Ring band[] = {{std::max(inner - soft, 0.f), inner > 0 ? 0 : alpha},
                       {std::max(inner + soft, 0.f), alpha},
                       {radius - soft, alpha},
                       {radius + soft, 0}};
  // Shares out the segments of a quarter by the sweep: 12 to a quarter and 180 degrees give 1 + 24
  // = 25.
  const int segments =
      1 + static_cast<int>(SegmentsFor(radius * pixelsPerUnit_) * std::abs(sweepDegrees) / 90);
  const bool hasEnds = std::abs(sweepDegrees) < 360;

  const uint32_t first = NextVertex();
  // Adds one row of the grid, four vertices from the inside out. `aside` shifts the row along the
  // sweep, whichever way that runs, so a negative value lies before its start.
  const auto addSpoke = [&](int segment, float aside, float opacity) {
    const Vec2 out = Rotated({1, 0}, fromDegrees + sweepDegrees * segment / segments);
    const Vec2 base = centre + Vec2(-out.y, out.x) * aside * (sweepDegrees > 0 ? 1.f : -1.f);
    for (const Ring& ring : band) AddVertex(fill, base + out * ring.offset, ring.alpha * opacity);
  };
  // Transparent rows a pixel beyond each end soften the cut edges. A full circle has none, as its
  // first and last rows meet. The rows must be added in the order of the sweep, because JoinGrid
  // joins neighbours.
  if (hasEnds) addSpoke(0, -Fringe(), 0);
  for (int segment = 0; segment <= segments; ++segment) addSpoke(segment, 0, 1);
  if (hasEnds) addSpoke(segments, Fringe(), 0);
  JoinGrid(first, static_cast<int>(NextVertex() - first) / 4, 4, false);
}

void Painter::FillConvex(std::span<const Vec2> points, const Paint& paint) {
  const int count = static_cast<int>(points.size());
  if (count < 3 || Invisible(paint)) return;
  Rect bounds{points[0], points[0]};
  float area = 0;
  for (int i = 0; i < count; ++i) {
    bounds = bounds.Including(points[i]);
    // Only the sign of the sum matters: it tells which way round the points run, and so whether
    // the left of each side is the inside. Points may come in either order.
    area += Cross(points[i] - points[0], points[(i + 1) % count] - points[0]);
  }

  const Fill fill = Solid(paint, bounds);
  const uint32_t first = NextVertex();
  for (const float alpha : {1.f, 0.f}) {
    // The opaque outline lies half a pixel inside the shape and the transparent one half a pixel
    // outside.
    const float inward = (alpha - 0.5f) * Fringe() * (area > 0 ? 1.f : -1.f);
    for (int i = 0; i < count; ++i) {
      const Vec2 &before = points[(i + count - 1) % count], &after = points[(i + 1) % count];
      AddVertex(fill,
                points[i] + Mitre(LeftOf(before, points[i]), LeftOf(points[i], after)) * inward,
                alpha);
    }
  }
  // The first row is the opaque one, so it takes the fan, and the closed grid adds the soft edge
  // around it.
  JoinFan(first, count, 1);
  JoinGrid(first, 2, count, true);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const StrokePoint points[] = {{from, width, color}, {to, width, color}};
  Stroke(points);
}

void Painter::Stroke(std::span<const StrokePoint> points) {
  if (points.size() < 2) return;
  const Vec2 uv = Solid({}, {}).uvOrigin;
  // Each point gives a row of four vertices across the line: transparent, solid, solid,
  // transparent. Neighbouring pieces share the row at their joint, so a translucent line does not
  // overlap itself there.
  JoinGrid(NextVertex(), static_cast<int>(points.size()), 4, false);
  Vec2 before(0);
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& [position, width, color] = points[i];
    const Vec2 after = i + 1 < points.size() ? LeftOf(position, points[i + 1].position) : Vec2(0);
    // Takes the normal of the piece before and stores that of the piece after for the next point.
    const Vec2 side = Mitre(std::exchange(before, after), after);
    // The fade is centred on the line's edge: 5 pixels wide, it is solid to 2 and gone at 3. Below
    // one pixel the core is zero and the line grows fainter instead.
    const float core = std::max(width - Fringe(), 0.f) / 2;
    const Color solid = color.Faded(Clamp01(width / Fringe()));
    AddVertex(position + side * (core + Fringe()), uv, color.WithAlpha(0));
    AddVertex(position + side * core, uv, solid);
    AddVertex(position - side * core, uv, solid);
    AddVertex(position - side * (core + Fringe()), uv, color.WithAlpha(0));
  }
}

}  // namespace engine
