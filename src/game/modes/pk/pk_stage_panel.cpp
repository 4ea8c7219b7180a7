#include "game/modes/pk/pk_stage_panel.h"

namespace game {
namespace {

// TODO: the bar.
const RegisteredTemplate kTemplate("pfb_PKStagePanelUpdateCanvas", [](Object& root) {
  root.Add<PKStagePanel>();
  root.SetActive(false);
});

}  // namespace

void PKStagePanel::Init() {}

void PKStagePanel::UpdateScore(int, int) {}

}  // namespace game
