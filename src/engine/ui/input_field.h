#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that takes the keyboard while it is selected.
class InputField final : public Control {
 public:
  Handle<Text> label;
  /// Active while the field is empty.
  Handle<Object> placeholder;
  /// Kept at the end of the text, and blinks while the field has the keyboard.
  Handle<Graphic> caret;
  int characterLimit = 200;
  Signal<const std::string&> onValueChanged;
  /// Enter was pressed.
  Signal<const std::string&> onSubmit;
  /// Enter was pressed, or the selection went elsewhere.
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// Takes the keyboard.
  void Focus();
  bool Focused() const;

  /// For the UI system alone.
  void HandleKey(const InputEvent& event);

 private:
  void OnDisable() override;
  void LateUpdate() override;

  std::string text_;
};

}  // namespace engine
