#pragma once

#include "game/prelude.h"

namespace game {

/// The shared message box and toasts. A new message replaces the one on screen.
class MessagePanel final : public Component {
 public:
  Handle<Object> bg;
  Handle<Text> text;
  Handle<Object> closeButton;
  Handle<Object> toastbg;
  Handle<Text> toastText;
  Handle<Object> iconToastBG;
  Handle<Image> iconToastImage;
  Handle<Text> iconToastText;

  void Show(const std::string& message, bool showCloseButton);
  void ShowToast(const std::string& message, float keepTime);
  void ShowIconToast(const std::string& message, SpriteRef icon, float keepTime);
  void Hide() { Owner().SetActive(false); }

 private:
  void Update() override;
  void ShowPart(const Handle<Object>& part, float keepTime);

  float toastTime = 3;
  float timeCount = 0;
};

}  // namespace game
