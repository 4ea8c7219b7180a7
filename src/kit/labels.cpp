/*
 * Builds text and the small groups around it. `Label` is the base of the others: it creates the
 * text object, sets its look and lets `Words` bind or show the content. Badges and amounts wrap
 * such a label in a row and derive their measures from the font size, so they scale as one.
 */
#include "kit/labels.h"

#include "kit/containers.h"
#include "kit/pictures.h"

namespace kit {

// A literal or an empty text gives the object the name "Text", so its name does not vary with a
// number or a song.
LabelWidget Label(Node parent, const Words& words, float size, Color color) {
  const bool keyed = !words.literal && !words.text.empty();
  auto& text = Child(parent, keyed ? words.text : "Text").FitWidth().FitHeight().Add<Text>();
  text.color = color;
  text.SetFontSize(size);
  words.ShowIn(text);
  return LabelWidget(text);
}

LabelWidget Title(Node parent, const Words& words) { return Label(parent, words, kTitle); }

LabelWidget Note(Node parent, const Words& words) { return Label(parent, words, kSmall, kMuted); }

BadgeWidget Badge(Node parent, const Words& words, const Paint& fill, Color ink, float size) {
  // At a size of 40 the pill is 70 high with 32 of padding at either side; rounding keeps the
  // height whole, as 52.5 becomes 53 at a size of 30.
  const auto pill = Panel(parent, {.fill = fill, .radius = kRound}).Named("Badge");
  pill.AsRow(size * 0.3f).Padding({size * 0.8f, 0}).Height(std::round(size * 1.75f)).FitWidth();
  Label(pill, words, size, ink).Named("Text").OneLine();
  return BadgeWidget(*pill);
}

AmountWidget Amount(Node parent, std::string_view icon, const Words& words, float size,
                    Color color) {
  const auto row = Row(parent, size * 0.3f).Named("Amount");
  Icon(row, icon, size * 1.2f);
  Label(row, words, size, color).Named("Text").OneLine();
  return AmountWidget(*row);
}

}  // namespace kit
