#pragma once

#include "game/prelude.h"

namespace game {

/// Offers a stage for an ad to a player who is short of diamonds.
class UnlockWithADTipsPanel final : public Component {
 public:
  int stageID = 0;
  /// It was opened from the result screen.
  bool gameOverPanel = false;

  void Show(int stage, bool fromGameOverPanel);
  void OnClickPlayWithAD();
  void Close() { Owner().SetActive(false); }
};

/// Asks for the ad whose reward unlocks that stage.
void RequestUnlockAd(int stageID, bool fromGameOverPanel);

}  // namespace game
