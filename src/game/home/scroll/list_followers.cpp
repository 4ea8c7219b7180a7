/*
 * Turns scroll moves into visibility, by the content's offset for the decoration and by the
 * normalized position for the tip.
 */
#include "game/home/scroll/list_followers.h"

#include "game/core/shortcuts.h"
#include "game/home/scroll/top_tip_helper.h"

namespace game {

void DotlineControl::OnScroll(Vec2 normalized) {
  const bool festival = Game().ISFest_Open();
  const bool scrolled = stageButtonParentNode->AnchoredPosition().y >= hideAndShowValue;
  // Once hidden, it stays hidden while the festival is open.
  if (show ? scrolled : !scrolled && !festival) {
    show = !show;
    Owner().SetActive(show);
  }
  if (festival && TopTipHelper::instance) TopTipHelper::instance->OnorOff(normalized.y <= 0.7f);
}

}  // namespace game
