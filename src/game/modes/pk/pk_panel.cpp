#include "game/modes/pk/pk_panel.h"

namespace game {
namespace {

// TODO: the screen.
const RegisteredTemplate kTemplate("pfb_PKPanel", [](Object& root) {
  root.Add<PKPanel>();
  root.SetActive(false);
});

}  // namespace

void PKPanel::ShowPanel_GameOverWaitOtherPlayers(int, int) {}

void PKPanel::Close() { Owner().SetActive(false); }

}  // namespace game
