/*
 * Funnels each edit through `SetText`, which cleans the text, updates the label and the
 * placeholder and only then tells the listeners. `HandleKey` turns typing and backspace into such
 * edits, while `LateUpdate` keeps the caret behind the drawn text.
 */
#include "engine/ui/input_field.h"

#include "engine/base/game_time.h"
#include "engine/base/strings.h"
#include "engine/ui/ui.h"

namespace engine {

void InputField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < U' '; });
  // The limit counts code points rather than bytes.
  if (std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  std::string kept = EncodeUtf8(characters);
  // Ends the recursion when a listener sets the same text again.
  if (kept == text_) return;
  text_ = kept;
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty());
  onValueChanged(kept);
}

void InputField::Focus() { Ui::Select(&Owner()); }

bool InputField::Focused() const { return Running() && Ui::Selected() == &Owner(); }

void InputField::HandleKey(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) {
    SetText(text_ + event.text);
  } else if (event.kind == InputEvent::Kind::Backspace && !text_.empty()) {
    // Decoded first, so that a character of several bytes goes as a whole.
    std::u32string characters = DecodeUtf8(text_);
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  } else if (event.kind == InputEvent::Kind::Enter) {
    // A copy, since a listener may well clear the field.
    const std::string submitted = text_;
    onSubmit(submitted);
    onEndEdit(submitted);
  }
}

void InputField::OnDisable() {
  if (Ui::Selected() == &Owner()) Ui::Select(nullptr);
}

void InputField::LateUpdate() {
  if (!caret || !label) return;
  // Lit for the first 0.6 of each second.
  const bool lit = Focused() && std::fmod(Time::Exact(), 1.0) < 0.6;
  caret->SetAlpha(lit ? 1 : 0);
  if (!lit) return;
  const Rect drawn = label->DrawnRect();
  caret->Owner().SetPosition(label->Owner().ToWorld().Point({drawn.max.x + 4, drawn.Centre().y}));
}

}  // namespace engine
