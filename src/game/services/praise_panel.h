#pragma once

#include "game/prelude.h"

namespace game {

/// Asks the player to rate the game: "pfb_PraisePanel".
class PraisePanel final : public Component {
 public:
  void Show();
  void Hide();
  bool IsDisplay() const;

  void OnClickRateButton();
  void OnClickCloseButton();

  Handle<Animator> anim;
  Handle<Canvas> canvas;
  Handle<ParticleSystem> flowerParticle;
  Signal<> onShowAction;
  Signal<> onHideAction;
};

}  // namespace game
