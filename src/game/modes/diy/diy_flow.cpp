#include "game/modes/diy/diy_flow.h"

#include "game/core/facade.h"
#include "game/core/ui_manager.h"

namespace game {

// TODO: the song list, the import and the DIY folder.
void DIYFlow::DIYShowLocalClipList() {}
void DIYFlow::CLosePanelShowClipPanel() {}
void DIYFlow::OpenPanelCloseClipPanel() {}
bool DIYFlow::CheckStageFileExist(int, LoadType) { return false; }
void DIYFlow::DIYGetClipPoint(StageConfig&) {}

}  // namespace game
