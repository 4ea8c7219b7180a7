#pragma once

#include "game/prelude.h"

namespace game {

class UnlockedStageButton;
struct UnlockStageParam;

/// Announces the stages that have just been unlocked.
class UnlockStagePanel final : public Component {
 public:
  std::vector<Handle<UnlockedStageButton>> stage;
  Handle<Button> closeButton, kakao, line, facebook;
  std::vector<Handle<ParticleSystem>> psArray;
  Handle<Text> unlockpaneltop;

  /// Stages beyond the number of cards go unannounced.
  void Show(const std::vector<UnlockStageParam>& param);

  /// Open the game's three community pages.
  void ToKakao();
  void ToLine();
  void ToFacebook();

 private:
  void Celebrate();
};

}  // namespace game
