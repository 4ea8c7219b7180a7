#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Painter;

/// A typeface. Whatever it lacks comes from Noto, in the forms of the current language.
struct Font {
  std::string family = "Quicksand";

  bool operator==(const Font&) const = default;
};

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  Font font;
  /// The height of an em, in screen pixels.
  float size = 44;
  bool bold = true;
  /// Where the lines lie within the block. In a right-to-left language `Left` means where the
  /// line starts, so that the lines of an Arabic paragraph are flush right; `Centre` and `Right`
  /// are the same whichever way a line reads.
  TextAlign align = TextAlign::Centre;
  /// Times the usual 1.25 em from line to line.
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

/// A shaped block of text. It reads `<color=#rrggbb[aa]>` and `</color>`. Its height is the
/// same in every script: lines × size × 1.25 at the usual spacing. In a right-to-left language,
/// a text with letters of such a script reads right to left as a whole.
class TextLayout {
 public:
  /// Chooses the Chinese, Japanese or Korean forms, by a tag such as "ja" or "zh-TW".
  static void SetLanguage(std::string_view tag);
  /// Changes with the language: layouts made before that should be made again.
  static int LanguageSerial();

  TextLayout() = default;
  /// Wraps between words at `wrapWidth`, if above 0. A single longer word sticks out, and
  /// `Size` says so. Layouts are cached, so making the same one again is cheap.
  TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0);

  Vec2 Size() const;
  int LineCount() const;
  bool HasMissingGlyphs() const;
  /// With the block's top left corner at `topLeft`. Colour tags keep `color`'s alpha.
  void Draw(Painter& painter, Vec2 topLeft, Color color) const;

  struct Shaped;

 private:
  std::shared_ptr<const Shaped> shaped_;
  float em_ = 0;
};

}  // namespace engine
