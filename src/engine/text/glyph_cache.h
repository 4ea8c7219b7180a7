#pragma once

#include <cairo.h>

#include <cstdint>

#include "engine/render/sprite.h"

namespace engine {

/// A glyph's picture in the atlas.
struct GlyphPicture {
  /// Has no texture for a glyph without ink.
  TextureRegion region;
  /// Around the pen's position, in ems, y up.
  Rect box;
};

/// Draws each glyph once for each size that it is seen at.
class GlyphCache {
 public:
  /// A small number for a font face, which is kept from then on.
  static uint16_t FaceNumber(cairo_font_face_t* face);
  /// Which of the sizes that glyphs are drawn at suits an em of that many window pixels.
  static int SizeStep(float emPixels);
  static const GlyphPicture& Picture(uint16_t face, uint32_t glyph, int sizeStep);
};

}  // namespace engine
