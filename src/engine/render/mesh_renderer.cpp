/*
 * Draws a triangle mesh, skipping what is out of view, with an optional cutoff and a soft outline.
 * Setting a mesh drops unusable triangles, then finds the outline edges and builds a tree of
 * bounds over the rest. Drawing walks that tree from node 1, once for the fills and once more for
 * the outlines. Both walks halve the triangles just as the measuring did, since a node's range is
 * not stored but worked out anew.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr size_t kTrianglesPerLeaf = 4;

// Stays within the triangle: corner 4 leads to 5, and 5 back to 3.
size_t NextCorner(size_t corner) { return corner % 3 == 2 ? corner - 2 : corner + 1; }

// Later code looks vertices up by these indices without checking them, so this filter must run
// first. One or two indices left over at the end are dropped too.
std::vector<int> WholeTriangles(const Mesh& mesh) {
  std::vector<int> whole;
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const auto corners = std::span(mesh.triangles).subspan(i, 3);
    const auto exists = [&](int vertex) {
      return vertex >= 0 && vertex < std::ssize(mesh.vertices);
    };
    if (std::ranges::all_of(corners, exists))
      whole.insert(whole.end(), corners.begin(), corners.end());
  }
  return whole;
}

// An edge is a pair of vertex indices, the smaller first, so its direction does not matter.
// Triangles 0 1 2 and 2 1 3 share edge 1-2, which is found twice and is no outline; their other
// four edges are. Vertices at the same position with different indices do not join triangles.
std::vector<bool> FindOutline(const std::vector<int>& triangles) {
  const auto edgeAt = [&](size_t corner) -> std::pair<int, int> {
    return std::minmax(triangles[corner], triangles[NextCorner(corner)]);
  };
  std::vector<std::pair<int, int>> edges;
  for (size_t corner = 0; corner < triangles.size(); ++corner) edges.push_back(edgeAt(corner));
  std::ranges::sort(edges);
  std::vector<bool> outline;
  for (size_t corner = 0; corner < triangles.size(); ++corner) {
    outline.push_back(std::ranges::equal_range(edges, edgeAt(corner)).size() == 1);
  }
  return outline;
}

/// The point between two at which the vertex alpha is `cutoff`.
ColoredPoint CutPoint(const ColoredPoint& a, const ColoredPoint& b, float cutoff) {
  const float t = InverseLerp(a.color.a, b.color.a, cutoff);
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t)};
}

bool CutAway(const Material& material, const ColoredPoint& point) {
  return material.shading == Material::Shading::Cutoff && point.color.a < material.cutoff;
}

/// What the vertex colour makes of the material's.
Color Shade(const Material& material, Color vertex) {
  return material.shading == Material::Shading::Cutoff ? kWhite.WithAlpha(vertex.r) : vertex;
}

}  // namespace

void MeshRenderer::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  mesh_.triangles = WholeTriangles(mesh_);
  outline_ = FindOutline(mesh_.triangles);
  const size_t count = mesh_.triangles.size() / 3;
  // Node n has its halves at 2n and 2n + 1, and node 0 stays unused. Ten triangles get 4 *
  // bit_ceil(3) = 16 entries, of which the highest used is 7.
  bounds_.assign(4 * std::bit_ceil(count / kTrianglesPerLeaf + 1), {});
  if (count > 0) MeasureRange(1, 0, count);
  BoundsChanged();
}

Rect MeshRenderer::MeasureRange(size_t node, size_t first, size_t count) {
  if (count > kTrianglesPerLeaf) {
    const Rect low = MeasureRange(2 * node, first, count / 2);
    const Rect high = MeasureRange(2 * node + 1, first + count / 2, count - count / 2);
    return bounds_[node] = low.Including(high.min).Including(high.max);
  }
  Rect bounds = Rect::Around(Corner(3 * first).position, {0, 0});
  for (size_t i = 3 * first; i < 3 * (first + count); ++i)
    bounds = bounds.Including(Corner(i).position);
  return bounds_[node] = bounds;
}

Rect MeshRenderer::Bounds() const { return bounds_.empty() ? Rect() : bounds_[1]; }

ColoredPoint MeshRenderer::Corner(size_t index) const {
  const size_t vertex = mesh_.triangles[index];
  return {mesh_.vertices[vertex], vertex < mesh_.colors.size() ? mesh_.colors[vertex] : kWhite};
}

void MeshRenderer::Draw(Painter& painter) {
  const size_t count = mesh_.triangles.size() / 3;
  if (!material || count == 0) return;
  DrawRange(painter, 1, 0, count, false);
  if (material->outlineWidth > 0) DrawRange(painter, 1, 0, count, true);
}

void MeshRenderer::DrawRange(Painter& painter, size_t node, size_t first, size_t count,
                             bool outlines) const {
  // Grown because an outline reaches beyond the triangles that were measured.
  if (!painter.Visible(bounds_[node].Grown(material->outlineWidth))) return;
  if (count > kTrianglesPerLeaf) {
    DrawRange(painter, 2 * node, first, count / 2, outlines);
    DrawRange(painter, 2 * node + 1, first + count / 2, count - count / 2, outlines);
    return;
  }
  for (size_t triangle = first; triangle < first + count; ++triangle) {
    outlines ? DrawOutline(painter, triangle) : DrawTriangle(painter, triangle);
  }
}

// Walks round the triangle, keeping the corners at or above the cutoff and adding a point where an
// edge crosses it. Alphas 0, 1, 1 with a cutoff of 0.5 leave four points, the most there can be,
// drawn as a fan of two triangles; a triangle wholly cut away leaves none.
void MeshRenderer::DrawTriangle(Painter& painter, size_t triangle) const {
  std::array<ColoredPoint, 4> kept;
  size_t count = 0;
  for (size_t corner = 3 * triangle; corner < 3 * triangle + 3; ++corner) {
    const ColoredPoint from = Corner(corner), to = Corner(NextCorner(corner));
    if (!CutAway(*material, from)) kept[count++] = from;
    if (CutAway(*material, from) != CutAway(*material, to)) {
      kept[count++] = CutPoint(from, to, material->cutoff);
    }
  }
  // Only now, since cutting needs the raw vertex alpha, which shading replaces under `Cutoff`.
  for (ColoredPoint& point : kept) point.color = material->color * Shade(*material, point.color);
  for (size_t i = 2; i < count; ++i) painter.Triangle(kept[0], kept[i - 1], kept[i]);
}

void MeshRenderer::DrawOutline(Painter& painter, size_t triangle) const {
  for (size_t corner = 3 * triangle; corner < 3 * triangle + 3; ++corner) {
    if (!outline_[corner]) continue;
    ColoredPoint from = Corner(corner), to = Corner(NextCorner(corner));
    // Puts the kept end, if there is one, in `from`; when that is still cut away, both ends are
    // and the edge is skipped.
    if (CutAway(*material, from)) std::swap(from, to);
    if (CutAway(*material, from)) continue;
    if (CutAway(*material, to)) to = CutPoint(from, to, material->cutoff);

    // Each edge runs on a little, which closes the corner where it meets the next.
    const float width = material->outlineWidth;
    const Vec2 overshoot = Normalized(to.position - from.position) * width / 2.f;
    const auto color = [&](Color vertex) {
      return material->outlineColor.Faded(Shade(*material, vertex).a);
    };
    const StrokePoint edge[] = {{from.position - overshoot, width, color(from.color)},
                                {to.position + overshoot, width, color(to.color)}};
    painter.Stroke(edge);
  }
}

}  // namespace engine
