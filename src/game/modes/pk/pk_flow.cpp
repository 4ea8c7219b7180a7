#include "game/modes/pk/pk_flow.h"

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/modes/pk/pk_message_panel.h"
#include "game/modes/pk/pk_stage_panel.h"

namespace game {

// TODO: open the PK screen.
void PKFlow::ShowPKPanel() {}

void PKFlow::ShowPKNetErrorPanel() {
  Facade::Instance().uiManager->pkMessagePanel->ShowNetError();
  // TODO: pause the stage.
}

void PKFlow::ResetPkStagePlayerPanel() { Facade::Instance().uiManager->pkStagePlayerPanel->Init(); }

}  // namespace game
