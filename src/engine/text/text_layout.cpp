#include "engine/text/text_layout.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <list>
#include <unordered_map>

#include "engine/base/owned.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"

namespace engine {

struct TextLayout::Shaped {
  struct Glyph {
    uint16_t face;
    uint32_t index;
    /// The pen's position from the block's top left, y up, in ems.
    Vec2 position;
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  /// In ems.
  Vec2 size;
  int lineCount = 0;
  bool missingGlyphs = false;
};

namespace {

/// Everything is shaped at this one size and scaled, so each font is loaded once.
constexpr int kShapingEm = 64 * PANGO_SCALE;
constexpr float kLineEms = 1.25f;
/// Centres capitals and digits in their line.
constexpr float kBaselineEms = 0.975f;
constexpr size_t kMostCachedLayouts = 2000;
/// At most this many ems wide: wider is as good as no wrapping.
constexpr float kWidestWrapEms = 10'000;

/// Only our own typefaces, so that the desktop's settings cannot change the game's look.
constexpr const char* kFontSetUp = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
</fontconfig>)";

std::string language = "en";
int languageSerial = 0;

/// The layouts made most recently, the latest first. Each one made beyond the limit drops the
/// oldest, so that a list scrolling through thousands of names never empties the cache at once.
class LayoutCache {
 public:
  std::shared_ptr<const TextLayout::Shaped>& operator[](const std::string& key) {
    if (const auto known = index_.find(key); known != index_.end()) {
      order_.splice(order_.begin(), order_, known->second);
      return known->second->second;
    }
    if (index_.size() >= kMostCachedLayouts) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, nullptr);
    index_.emplace(key, order_.begin());
    return order_.front().second;
  }

  void Clear() {
    index_.clear();
    order_.clear();
  }

 private:
  using Entry = std::pair<std::string, std::shared_ptr<const TextLayout::Shaped>>;
  std::list<Entry> order_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};
[[clang::no_destroy]] LayoutCache cache;

/// Both ways of reading share one font map, so that each font is loaded once.
PangoFontMap& Fonts() {
  [[clang::no_destroy]] static const Owned<PangoFontMap, g_object_unref> fonts = [] {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(kFontSetUp),
                                   true);
    FcConfigBuildFonts(config.get());
    FcConfigSetCurrent(config.get());
    return Owned<PangoFontMap, g_object_unref>(pango_cairo_font_map_new());
  }();
  return *fonts;
}

Owned<PangoContext, g_object_unref> MakeContext(PangoDirection direction) {
  Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(&Fonts()));
  pango_context_set_base_dir(context.get(), direction);
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  return context;
}

bool LanguageReadsRightToLeft() {
  const std::string_view primary = std::string_view(language).substr(0, language.find('-'));
  return primary == "ar" || primary == "fa" || primary == "he" || primary == "ur";
}

/// Has a letter of a right-to-left script: digits and punctuation do not count.
bool HasRightToLeftLetters(std::string_view text) {
  for (const char *c = text.data(), *end = c + text.size(); c < end;) {
    const char* next = g_utf8_find_next_char(c, end);
    const int length = static_cast<int>((next ? next : end) - c);
    if (pango_find_base_dir(c, length) == PANGO_DIRECTION_RTL) return true;
    c += length;
  }
  return false;
}

/// In a right-to-left language a text with any such letters reads right to left, even when a
/// name in Latin letters or a number leads it, so that its closing "!" or "?" ends up on the
/// left. Any other text reads the way its own first letter does.
bool ReadsRightToLeft(std::string_view text) {
  return LanguageReadsRightToLeft() && HasRightToLeftLetters(text);
}

std::string Families(const Font& font) {
  const char* region = language == "ja"                               ? "JP"
                       : language == "ko"                             ? "KR"
                       : language == "zh-TW" || language == "zh-Hant" ? "TC"
                                                                      : "SC";
  return fmt::format("{},Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans CJK {}", font.family,
                     region);
}

Owned<PangoLayout, g_object_unref> BreakIntoLines(const std::string& text, const TextStyle& style,
                                                  float wrapEms) {
  [[clang::no_destroy]] static const auto leftToRight = MakeContext(PANGO_DIRECTION_WEAK_LTR);
  [[clang::no_destroy]] static const auto rightToLeft = MakeContext(PANGO_DIRECTION_RTL);
  const bool backwards = ReadsRightToLeft(text);
  Owned<PangoLayout, g_object_unref> layout(
      pango_layout_new(backwards ? rightToLeft.get() : leftToRight.get()));
  pango_layout_set_auto_dir(layout.get(), !backwards);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), Families(style.font).c_str());
  pango_font_description_set_weight(font.get(),
                                    style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_absolute_size(font.get(), kShapingEm);
  pango_layout_set_font_description(layout.get(), font.get());
  if (wrapEms > 0) pango_layout_set_width(layout.get(), static_cast<int>(wrapEms * kShapingEm));
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

/// Adds a line's glyphs from left to right, starting at `pen`.
void AddLine(TextLayout::Shaped& shaped, const PangoLayoutLine& line, const MarkedText& text,
             Vec2 pen) {
  constexpr float unit = 1.f / kShapingEm;
  for (const GSList* node = line.runs; node; node = node->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(node->data);
    PangoFont* font = run.item->analysis.font;
    cairo_scaled_font_t* scaled =
        font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const auto& [glyph, geometry, flags] = run.glyphs->glyphs[i];
      if (!scaled || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
        shaped.missingGlyphs = true;
      } else if (glyph != PANGO_GLYPH_EMPTY) {
        shaped.glyphs.push_back({GlyphCache::FaceNumber(cairo_scaled_font_get_font_face(scaled)),
                                 glyph, pen + Vec2(geometry.x_offset, -geometry.y_offset) * unit,
                                 text.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
      }
      pen.x += static_cast<float>(geometry.width) * unit;
    }
  }
}

/// At an em of 1: the same block at any size is this one scaled.
TextLayout::Shaped Shape(const MarkedText& text, const TextStyle& style, float wrapEms) {
  const auto layout = BreakIntoLines(text.plain, style, wrapEms);
  TextLayout::Shaped shaped{.lineCount = pango_layout_get_line_count(layout.get())};
  const auto lineAt = [&](int i) { return pango_layout_get_line_readonly(layout.get(), i); };
  const auto widthOf = [&](int i) {
    PangoRectangle logical;
    pango_layout_line_get_extents(lineAt(i), nullptr, &logical);
    return static_cast<float>(logical.width) / kShapingEm;
  };

  const float pitch = kLineEms * style.lineSpacing;
  shaped.size.y = kLineEms + pitch * static_cast<float>(shaped.lineCount - 1);
  for (int i = 0; i < shaped.lineCount; ++i) shaped.size.x = std::max(shaped.size.x, widthOf(i));
  for (int i = 0; i < shaped.lineCount; ++i) {
    // A line that reads from the right starts there: what is left over goes to its left.
    const bool startsOnRight = style.align == TextAlign::Left && LanguageReadsRightToLeft() &&
                               lineAt(i)->resolved_dir == PANGO_DIRECTION_RTL;
    const float slackBefore = startsOnRight ? 1 : static_cast<float>(style.align) / 2;
    const Vec2 pen((shaped.size.x - widthOf(i)) * slackBefore,
                   -kBaselineEms - pitch * static_cast<float>(i));
    AddLine(shaped, *lineAt(i), text, pen);
  }
  return shaped;
}

}  // namespace

void TextLayout::SetLanguage(std::string_view tag) {
  if (language == tag) return;
  language = tag;
  ++languageSerial;
  cache.Clear();
}

int TextLayout::LanguageSerial() { return languageSerial; }

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) {
  if (text.empty() || !(style.size > 0)) return;
  em_ = style.size;
  const float wrapEms = wrapWidth > 0 ? std::min(wrapWidth / style.size, kWidestWrapEms) : 0;
  static std::string key;
  key.clear();
  fmt::format_to(std::back_inserter(key), "{} {} {} {} {}\n{}", style.font.family, style.bold,
                 static_cast<int>(style.align), style.lineSpacing, wrapEms, text);
  auto& cached = cache[key];
  if (!cached) cached = std::make_shared<Shaped>(Shape(MarkedText(text), style, wrapEms));
  shaped_ = cached;
}

Vec2 TextLayout::Size() const { return shaped_ ? shaped_->size * em_ : Vec2(0); }
int TextLayout::LineCount() const { return shaped_ ? shaped_->lineCount : 0; }
bool TextLayout::HasMissingGlyphs() const { return shaped_ && shaped_->missingGlyphs; }

void TextLayout::Draw(Painter& painter, Vec2 topLeft, Color color) const {
  if (!shaped_ || color.a <= 0) return;
  const int sizeStep = GlyphCache::SizeStep(em_ * painter.PixelsPerUnit());
  for (const Shaped::Glyph& glyph : shaped_->glyphs) {
    const auto& [region, box] = GlyphCache::Picture(glyph.face, glyph.index, sizeStep);
    if (!region.texture) continue;
    painter.DrawRegion(region,
                       Rect{box.min * em_, box.max * em_}.Moved(topLeft + glyph.position * em_),
                       glyph.color ? glyph.color->Faded(color.a) : color);
  }
}

}  // namespace engine
