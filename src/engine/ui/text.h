#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// Shaped text in a rectangle. It wraps, and then shrinks, until it fits. With the rectangle's
/// `fitWidth` and `fitHeight` hints, the rectangle takes the text's size as far as there is room.
class Text final : public Graphic, public LayoutContent {
 public:
  enum class Vertical { Top, Middle, Bottom };

  Vertical vertical = Vertical::Middle;

  const std::string& GetText() const { return text_; }
  /// Reads `<color=#rrggbb>` and `</color>`. Setting the same text again costs nothing.
  void SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return style_.size; }
  void SetFontSize(float size);
  const Font& GetFont() const { return style_.font; }
  void SetFont(const Font& font);
  void SetBold(bool bold);
  void SetAlign(TextAlign align);
  void SetLineSpacing(float spacing);
  /// Both are on at first. With both off the text keeps its size and runs over its rectangle, and
  /// a fitted rectangle is as wide as the text whatever the room: what a marquee needs.
  void SetWrap(bool wrap);
  void SetShrinkToFit(bool shrink);

  /// Unwrapped and at full size.
  float PreferredWidth() const { return WidthOf(text_); }
  float WidthOf(std::string_view text) const;
  /// Wrapped to the rectangle and at full size.
  float PreferredHeight() const;
  /// What the text covers, in the object's space.
  Rect DrawnRect() const;
  /// It does not fit its rectangle even at its smallest.
  bool Clipped() const;
  bool HasMissingGlyphs() const { return Shaped().HasMissingGlyphs(); }

  void Draw(Painter& painter) override;
  Vec2 Measure(Vec2 limit, glm::bvec2 fit) override;

 private:
  void OnEnable() override { GetRect().RequestLayout(); }
  template <class T>
  void Change(T& field, const T& value);
  TextLayout FitInto(Vec2 box) const;
  const TextLayout& Shaped() const;

  std::string text_;
  TextStyle style_;
  bool wrap_ = true;
  bool shrink_ = true;
  mutable TextLayout shaped_;
  mutable Vec2 shapedBox_;
  /// The language that `shaped_` was made in; none when it is out of date.
  mutable std::optional<int> shapedLanguage_;
};

}  // namespace engine
