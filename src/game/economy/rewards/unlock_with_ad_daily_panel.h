#pragma once

#include "game/prelude.h"

namespace game {

/// The day's offer of one locked stage for an ad.
class UnlockWithAdDailyPanel final : public Component {
 public:
  int stageID = -1;
  Handle<Image> stageImage;
  Handle<Text> stageName, author;

  /// False, and nothing shown, when there is no stage to offer.
  bool Show();
  void OnClickUnlickWithAD();
  void Close() { Owner().SetActive(false); }
  bool Opened() const { return Owner().ActiveSelf(); }
};

}  // namespace game
