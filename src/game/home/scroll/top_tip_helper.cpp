/*
 * Hides itself on creation, then on start shows itself if the festival is open.
 */
#include "game/home/scroll/top_tip_helper.h"

#include "game/core/shortcuts.h"

namespace game {

void TopTipHelper::OnCreate() {
  instance = this;
  OnorOff(false);
}

void TopTipHelper::OnStart() { OnorOff(Game().ISFest_Open()); }

void TopTipHelper::OnClick() { Game().ToTop(); }

}  // namespace game
