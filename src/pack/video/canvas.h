#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace pack {

struct Point {
  double x = 0;
  double y = 0;
};

struct Ink {
  uint32_t rgb = 0xffffff;
  double alpha = 1;
};

/// One frame of a video. It is ten world units high, with the origin in the middle and y up.
class Canvas {
 public:
  Canvas(int width, int height);

  void Clear(Ink ink);
  void Disc(Point centre, double radius, Ink ink);
  void Ring(Point centre, double radius, double width, Ink ink);
  void Glow(Point centre, double radius, Ink ink);
  /// A line with round ends and corners.
  void Line(const std::vector<Point>& points, double width, Ink ink);
  /// Fills an outline that is scaled by `size` and moved to `at`.
  void Shape(const std::vector<Point>& outline, Ink ink, Point at = {}, double size = 1);
  /// Lays all that `draw` paints over the frame as one picture.
  void Blend(double alpha, const std::function<void()>& draw);

  /// 0xRRGGBB in the low bits, row by row from the top.
  std::span<const uint32_t> Pixels() const { return pixels_; }

 private:
  void Use(Ink ink);

  std::vector<uint32_t> pixels_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace pack
