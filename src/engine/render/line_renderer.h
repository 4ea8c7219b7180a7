#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// A line through points of the object's space.
class LineRenderer final : public Renderer {
 public:
  float width = 0.05f;
  /// From the first point to the last.
  Gradient color;

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::span<const Vec2> points);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> points_;
  std::vector<StrokePoint> stroke_;
};

/// A ribbon behind a moving object. It also works below a canvas, in pixels.
class TrailRenderer final : public Renderer {
 public:
  /// How long a point of the trail lasts.
  float seconds = 0.3f;
  float width = 0.2f;
  /// Both run from the head, at 0, to the tail.
  Curve taper{{0, 1}, {1, 0}};
  Gradient color;
  Blend blend = Blend::Normal;
  /// World units a second that the trail flows by itself, for a figure that runs on the spot.
  Vec2 drift;

  /// Forgets the trail. A jump of over 3 world units in one step does so too.
  void Clear() { points_.clear(); }

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Point {
    Vec2 world;
    float age;
  };

  void OnEnable() override;
  void LateUpdate() override;

  std::vector<Point> points_;
  std::vector<StrokePoint> stroke_;
};

}  // namespace engine
