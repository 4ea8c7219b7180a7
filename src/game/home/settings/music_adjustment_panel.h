#pragma once

#include "game/prelude.h"

namespace game {

/// Sets the music delay by steps alone, within a fifth of a second either way.
class MusicAdjustmentPanel final : public Component {
 public:
  Handle<Text> delayText;

  /// A step that would leave the range is ignored.
  void OnClickAdjustmentBtn(float addValue);
  void OnClickResetBtn() { Store(0); }
  void ShowPanel() { Owner().SetActive(true); }
  void ClosePanel() { Owner().SetActive(false); }

 private:
  void OnStart() override;
  void Show(float seconds);
  void Store(float seconds);

  float delay = 0;
};

}  // namespace game
