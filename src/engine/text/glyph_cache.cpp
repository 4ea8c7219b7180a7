/*
 * Draws glyphs with cairo into the atlas and remembers where they lie. A font face gets a small
 * number and a text size is rounded up to a step; with the glyph's index these make the key of a
 * picture. `Picture` draws a glyph on first use and again when the atlas has dropped it. Bounds
 * are stored as fractions of the em, so one picture serves a range of sizes.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/owned.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

// Step 12 stands for 64 pixels, step 13 for about 90.5 and step 14 for 128.
constexpr float kStepsPerDoubling = 2;

[[clang::no_destroy]] std::vector<Owned<cairo_font_face_t, cairo_font_face_destroy>> faces;

Pen PenFor(const Surface& surface, uint16_t face, double emPixels) {
  Pen pen(cairo_create(surface.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  // Without hinting, shapes and metrics simply scale with the size, which a picture shared between
  // sizes relies on.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(pen.get(), options.get());
  cairo_set_font_face(pen.get(), faces[face].get());
  cairo_set_font_size(pen.get(), emPixels);
  return pen;
}

GlyphPicture Rasterize(uint16_t face, uint32_t index, float emPixels) {
  cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t ink;
  const Surface measuring(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  cairo_glyph_extents(PenFor(measuring, face, emPixels).get(), &glyph, 1, &ink);
  // A space, for instance, has no ink and takes no room in the atlas.
  if (ink.width <= 0 || ink.height <= 0) return {};

  const Vec2 bearing(ink.x_bearing, ink.y_bearing);
  // Grown to whole pixels plus one of margin on each side, which leaves room for soft edges. A
  // bearing of 0.6 and a width of 7.1 give -1 to 9, so 10 pixels.
  const Vec2 topLeft = glm::floor(bearing) - 1.f;
  const Vec2 bottomRight = glm::ceil(bearing + Vec2(ink.width, ink.height)) + 1.f;
  Bitmap bitmap(static_cast<int>(bottomRight.x - topLeft.x),
                static_cast<int>(bottomRight.y - topLeft.y));
  // White on nothing reads the same in cairo's byte order and in ours.
  const Surface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * 4));
  const Pen pen = PenFor(surface, face, emPixels);
  // Shifts the origin so that the box's top left corner falls on pixel 0, 0.
  glyph = {index, -topLeft.x, -topLeft.y};
  cairo_set_source_rgb(pen.get(), 1, 1, 1);
  cairo_glyph_path(pen.get(), &glyph, 1);
  cairo_fill(pen.get());
  // Drawing must have reached the bitmap's memory before the atlas reads it.
  cairo_surface_flush(surface.get());
  // Cairo's y runs down and these bounds run up, so bottom and top change sign and places: -20 to
  // 5 at 64 pixels becomes -5/64 to 20/64.
  return {Atlas::Instance().Add(bitmap),
          {Vec2(topLeft.x, -bottomRight.y) / emPixels, Vec2(bottomRight.x, -topLeft.y) / emPixels}};
}

}  // namespace

uint16_t GlyphCache::FaceNumber(cairo_font_face_t* face) {
  auto known = std::ranges::find_if(faces, [face](const auto& each) { return each.get() == face; });
  // The reference keeps the face alive, so its address cannot come to mean another face. Faces are
  // not removed, so a number stays valid.
  if (known == faces.end()) known = faces.emplace(known, cairo_font_face_reference(face));
  return static_cast<uint16_t>(known - faces.begin());
}

int GlyphCache::SizeStep(float emPixels) {
  // Small text is drawn larger and filtered down, which keeps it crisp between pixels.
  const float wanted = emPixels < 48 ? emPixels * 1.4f : emPixels;
  // Kept between 12 and 256 pixels, which gives steps 8 to 16. Text of 20 pixels is wanted at 28,
  // which rounds up to step 10 and is drawn at 32.
  const float pixels = 12 + Clamp01((wanted - 12) / 244) * 244;
  return static_cast<int>(std::ceil(std::log2(pixels) * kStepsPerDoubling));
}

const GlyphPicture& GlyphCache::Picture(uint16_t face, uint32_t glyph, int sizeStep) {
  static std::unordered_map<uint64_t, GlyphPicture> pictures;
  static int generation = 0;
  Atlas& atlas = Atlas::Instance();
  const auto gone = [&atlas](const GlyphPicture& picture) {
    // A glyph without ink has nothing to lose.
    return picture.region.texture && atlas.StandingOf(picture.region) == Atlas::Standing::Gone;
  };
  // Dropped pictures are cleared out just when the generation has changed, which spares the full
  // walk on other calls.
  if (std::exchange(generation, atlas.Generation()) != atlas.Generation()) {
    std::erase_if(pictures, [&](const auto& each) { return gone(each.second); });
  }

  // The face takes the top 16 bits, the step the next 16 and the glyph the lower 32, so the parts
  // do not overlap.
  const uint64_t key = uint64_t{face} << 48 | static_cast<uint64_t>(sizeStep) << 32 | glyph;
  const auto draw = [&] { return Rasterize(face, glyph, std::exp2(sizeStep / kStepsPerDoubling)); };
  auto known = pictures.find(key);
  if (known == pictures.end()) return pictures.emplace(key, draw()).first->second;
  // Redrawn in place under the same key. The map does not move its entries as it grows, so a
  // returned reference lasts until its entry is erased.
  if (gone(known->second)) return known->second = draw();
  atlas.Move(known->second.region);
  return known->second;
}

}  // namespace engine
