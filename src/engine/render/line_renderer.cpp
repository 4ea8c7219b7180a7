/*
 * Draws lines and moving trails as strokes whose points each carry a width and a colour. A line
 * keeps its points in the object's space as set; a trail records its owner's world positions step
 * by step and maps them back into that space to measure and draw. Trail points are stored oldest
 * first, so the newest is at the back.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/game_time.h"

namespace engine {
namespace {

constexpr float kLongestLeap = 3;
/// Points closer than this are merged, so that very short steps do not make the ribbon twist.
constexpr float kShortestSegment = 0.02f;
constexpr size_t kUsualTrailPoints = 128;

}  // namespace

void LineRenderer::SetPoints(std::span<const Vec2> points) {
  points_.assign(points.begin(), points.end());
  BoundsChanged();
}

Rect LineRenderer::Bounds() const {
  if (points_.empty()) return {};
  Rect bounds{points_[0], points_[0]};
  for (const Vec2 point : points_) bounds = bounds.Including(point);
  return bounds.Grown(width);
}

void LineRenderer::Draw(Painter& painter) {
  stroke_.clear();
  for (const Vec2 point : points_) {
    // The stroke's size before the push is this point's index: the third of five points gets 2 / 4
    // = 0.5.
    const float along = InverseLerp(0, points_.size() - 1.f, static_cast<float>(stroke_.size()));
    stroke_.push_back({point, width, color.Evaluate(along)});
  }
  painter.Stroke(stroke_);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
  points_.reserve(kUsualTrailPoints);
  stroke_.reserve(kUsualTrailPoints);
}

void TrailRenderer::LateUpdate() {
  for (Point& point : points_) {
    point.age += Time::Delta();
    point.world += drift * Time::Delta();
  }
  std::erase_if(points_, [this](const Point& point) { return point.age > seconds; });

  const Vec2 head = Owner().Position();
  // An empty trail counts as moved by exactly the longest leap, which is not over the limit, so
  // its first point is added.
  const float moved = points_.empty() ? kLongestLeap : glm::distance(head, points_.back().world);
  if (moved > kLongestLeap) Clear();
  if (moved >= kShortestSegment) points_.push_back({head, 0});
  BoundsChanged();
}

Rect TrailRenderer::Bounds() const {
  const Affine toLocal = Owner().ToWorld().Inverse();
  Rect bounds;
  for (const Point& point : points_) bounds = bounds.Including(toLocal.Point(point.world));
  return bounds.Grown(width);
}

void TrailRenderer::Draw(Painter& painter) {
  const Affine toLocal = Owner().ToWorld().Inverse();
  stroke_.clear();
  for (const Point& point : points_) {
    // Age, not index, places a point along the trail: at 0.15 of 0.3 seconds it is halfway.
    const float along = InverseLerp(0, seconds, point.age);
    stroke_.push_back(
        {toLocal.Point(point.world), width * taper.Evaluate(along), color.Evaluate(along)});
  }
  painter.SetBlend(blend);
  painter.Stroke(stroke_);
  painter.SetBlend(Blend::Normal);
}

}  // namespace engine
