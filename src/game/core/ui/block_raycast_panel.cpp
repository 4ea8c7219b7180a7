/*
 * Registers a full-screen tap blocker; Show and Close switch the component and its canvas
 * together, leaving the object itself active.
 */
#include "game/core/ui/block_raycast_panel.h"

namespace game {
namespace {

const RegisteredTemplate kTemplate("pfb_AllRaycastBlock", [](Object& root) {
  auto screen = kit::Screen(root, kit::order::kBlocker);
  kit::Blocker(screen);
  root.Add<BlockRaycastPanel>().canvas = screen;
});

}  // namespace

void BlockRaycastPanel::Show() {
  SetEnabled(true);
  canvas->SetEnabled(true);
}

void BlockRaycastPanel::Close() {
  SetEnabled(false);
  canvas->SetEnabled(false);
}

}  // namespace game
