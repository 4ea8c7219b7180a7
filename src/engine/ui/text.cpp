#include "engine/ui/text.h"

#include <cmath>

namespace engine {
namespace {

/// Few sizes, so that shrunken labels share their glyphs in the atlas.
constexpr std::array kShrinkSteps{1.f, 0.92f, 0.84f, 0.76f, 0.68f, 0.6f, 0.52f, 0.45f, 0.38f};
/// A line's height includes a quarter of an em of air, which may stick out of the box.
constexpr float kAir = 0.25f;

bool Within(Vec2 size, Vec2 box, float fontSize) {
  return size.x <= box.x + 0.5f && size.y <= box.y + kAir * fontSize + 0.5f;
}

/// Evens out a few centred lines, so that no word is left alone on the last.
TextLayout Balanced(TextLayout layout, std::string_view text, const TextStyle& style) {
  constexpr int kMostLines = 4;
  const int lines = layout.LineCount();
  if (style.align != TextAlign::Centre || lines < 2 || lines > kMostLines) return layout;
  // The narrowest whole width that still takes no more lines: a narrower wrap never takes fewer.
  int fits = static_cast<int>(std::ceil(layout.Size().x));
  int tooNarrow = 1;
  while (fits - tooNarrow > 1) {
    const int width = (fits + tooNarrow) / 2;
    TextLayout narrower(text, style, static_cast<float>(width));
    if (narrower.LineCount() > lines) {
      tooNarrow = width;
    } else {
      fits = width;
      if (narrower.Size().x < layout.Size().x) layout = std::move(narrower);
    }
  }
  return layout;
}

}  // namespace

template <class T>
void Text::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  shapedLanguage_.reset();
  RectTransform& rect = GetRect();
  if (rect.Hints().fitWidth || rect.Hints().fitHeight) rect.RequestLayout();
}

void Text::SetText(std::string_view text) {
  if (text != text_) Change(text_, std::string(text));
}

void Text::SetStyle(const TextStyle& style) { Change(style_, style); }
void Text::SetFontSize(float size) { Change(style_.size, size); }
void Text::SetFont(const Font& font) { Change(style_.font, font); }
void Text::SetBold(bool bold) { Change(style_.bold, bold); }
void Text::SetAlign(TextAlign align) { Change(style_.align, align); }
void Text::SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }
void Text::SetWrap(bool wrap) { Change(wrap_, wrap); }
void Text::SetShrinkToFit(bool shrink) { Change(shrink_, shrink); }

float Text::WidthOf(std::string_view text) const { return TextLayout(text, style_).Size().x; }

float Text::PreferredHeight() const {
  return TextLayout(text_, style_, wrap_ ? GetRect().Width() : 0).Size().y;
}

Rect Text::DrawnRect() const {
  const Rect box = GetRect().LocalRect();
  const Vec2 size = Shaped().Size();
  const Vec2 place{style_.align == TextAlign::Left    ? 0
                   : style_.align == TextAlign::Right ? 1
                                                      : 0.5f,
                   vertical == Vertical::Bottom ? 0
                   : vertical == Vertical::Top  ? 1
                                                : 0.5f};
  const Vec2 corner = box.min + (box.Size() - size) * place;
  return {corner, corner + size};
}

bool Text::Clipped() const {
  return !text_.empty() && !Within(Shaped().Size(), GetRect().Size(), style_.size);
}

void Text::Draw(Painter& painter) {
  if (text_.empty() || color.a <= 0) return;
  const Rect drawn = DrawnRect();
  shaped_.Draw(painter, {drawn.min.x, drawn.max.y}, color);
}

Vec2 Text::Measure(Vec2 limit, glm::bvec2 fit) {
  if (!fit.x && !fit.y) return limit;
  if (text_.empty()) return {0, std::min(limit.y, std::ceil(style_.size * (1 + kAir)))};
  // The spare pixel keeps the same line breaks when the text is wrapped to this width again.
  const Vec2 size = glm::ceil(FitInto(limit).Size()) + Vec2(1, 0);
  return wrap_ || shrink_ ? glm::min(size, limit) : size;
}

TextLayout Text::FitInto(Vec2 box) const {
  TextStyle style = style_;
  TextLayout layout;
  for (const float step : kShrinkSteps) {
    style.size = step == 1 ? style_.size : std::max(1.f, std::round(style_.size * step));
    layout = TextLayout(text_, style);
    if (wrap_ && layout.Size().x > box.x + 0.5f) {
      layout = Balanced(TextLayout(text_, style, std::max(1.f, box.x)), text_, style);
    }
    if (!shrink_ || Within(layout.Size(), box, style.size)) break;
  }
  return layout;
}

const TextLayout& Text::Shaped() const {
  const Vec2 box = GetRect().Size();
  if (shapedLanguage_ != TextLayout::LanguageSerial() || shapedBox_ != box) {
    shaped_ = FitInto(box);
    shapedBox_ = box;
    shapedLanguage_ = TextLayout::LanguageSerial();
  }
  return shaped_;
}

}  // namespace engine
