#include "game/modes/pk/pk_message_panel.h"

namespace game {
namespace {

// TODO: the pop-ups.
const RegisteredTemplate kTemplate("pfb_PKMessagePanel", [](Object& root) {
  root.Add<PKMessagePanel>();
  root.SetActive(false);
});

}  // namespace

void PKMessagePanel::ShowNetError() {}

}  // namespace game
