/*
 * Draws shapes through Cairo straight into a pixel array that callers read without a copy. The
 * constructor sets up the world coordinates once, and everything after it is measured in them,
 * line widths included. Colour, line width and path don't carry over from one drawing call to the
 * next, only the painted pixels do.
 */
#include "pack/video/canvas.h"

#include <numbers>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

double Channel(Ink ink, int shift) { return (ink.rgb >> shift & 0xff) / 255.0; }

}  // namespace

Canvas::Canvas(int width, int height)
    : pixels_(size_t(width) * height),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                   CAIRO_FORMAT_RGB24, width, height, width * 4),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
  cairo_translate(context_.get(), width / 2.0, height / 2.0);
  // The negative factor turns y upwards. At a height of 960 a unit is 96 pixels, so y = 5 lands on
  // 480 - 5 * 96 = 0, the top edge.
  cairo_scale(context_.get(), height / 10.0, -height / 10.0);
  cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::Use(Ink ink) {
  cairo_set_source_rgba(context_.get(), Channel(ink, 16), Channel(ink, 8), Channel(ink, 0),
                        ink.alpha);
}

void Canvas::Clear(Ink ink) {
  Use(ink);
  cairo_paint(context_.get());
}

void Canvas::Disc(Point centre, double radius, Ink ink) {
  Use(ink);
  cairo_arc(context_.get(), centre.x, centre.y, radius, 0, kTurn);
  cairo_fill(context_.get());
}

void Canvas::Ring(Point centre, double radius, double width, Ink ink) {
  Use(ink);
  cairo_set_line_width(context_.get(), width);
  cairo_arc(context_.get(), centre.x, centre.y, radius, 0, kTurn);
  cairo_stroke(context_.get());
}

void Canvas::Glow(Point centre, double radius, Ink ink) {
  const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> gradient(
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
      cairo_pattern_destroy);
  for (const double out : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    // A smoothstep falloff, level at the centre and the rim so that no edge shows: the alpha
    // factor is 1, 0.84, 0.5, 0.16 and 0 at the five stops.
    cairo_pattern_add_color_stop_rgba(gradient.get(), out, Channel(ink, 16), Channel(ink, 8),
                                      Channel(ink, 0), ink.alpha * (1 - out * out * (3 - 2 * out)));
  }
  cairo_set_source(context_.get(), gradient.get());
  cairo_arc(context_.get(), centre.x, centre.y, radius, 0, kTurn);
  cairo_fill(context_.get());
}

void Canvas::Line(const std::vector<Point>& points, double width, Ink ink) {
  Use(ink);
  cairo_set_line_width(context_.get(), width);
  // With an empty path the first cairo_line_to only sets the start.
  for (const Point& point : points) cairo_line_to(context_.get(), point.x, point.y);
  cairo_stroke(context_.get());
}

void Canvas::Shape(const std::vector<Point>& outline, Ink ink, Point at, double size) {
  Use(ink);
  for (const Point& point : outline) {
    cairo_line_to(context_.get(), at.x + point.x * size, at.y + point.y * size);
  }
  cairo_fill(context_.get());
}

// Strokes that overlap inside `draw` don't add up, because `alpha` applies once to the finished
// group. Groups nest, so `draw` may call Blend itself.
void Canvas::Blend(double alpha, const std::function<void()>& draw) {
  cairo_push_group(context_.get());
  draw();
  cairo_pop_group_to_source(context_.get());
  cairo_paint_with_alpha(context_.get(), alpha);
}

}  // namespace pack
