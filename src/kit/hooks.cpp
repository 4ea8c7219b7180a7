/*
 * Binds a label to its localization key, or sets the text directly when literal, empty or
 * unhooked.
 */
#include "kit/hooks.h"

namespace kit {

void Words::ShowIn(engine::Text& label) const {
  if (!literal && !text.empty() && Hooks::bindText) {
    Hooks::bindText(label, text);
  } else {
    label.SetText(text);
  }
}

Words Literal(std::string text) {
  Words words(std::move(text));
  words.literal = true;
  return words;
}

}  // namespace kit
