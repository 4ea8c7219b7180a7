/*
 * Brings the lists of MusicListPanel in step when a stage's lock, the DIY stages or the favourites
 * change. A changed lock leaves the rows alone and only swaps buttons, in SwapButtons. Added and
 * removed rows go through EditList, which takes the buttons off the tab if it is current, edits,
 * lays the tabs out and binds again.
 */
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/stage_config.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/services/toast.h"

namespace game {
namespace {

void RemoveRow(StageRows& list, int id) {
  std::erase_if(list, [id](const auto& row) { return row->id() == id; });
}

}  // namespace

void MusicListPanel::UnlockStage(int id) {
  if (!selected) return;
  SwapButtons(id);
  EventHandler::ExecuteEvent(EventConst::UpdateTextColor);
}

void MusicListPanel::SwapButtons(int id) {
  if (!selected) return;
  // The current tab is enough, since ChangeTab has taken the buttons off the others and Bind
  // chooses by the lock as it is then. The loop does not stop at a match, as the hot row and an
  // ordinary row can share an id.
  for (const auto& row : *selected) {
    const Handle<StageButtonUI> button = row->stageButtonUI;
    if (!button || button->rec || row->id() != id) continue;
    // A button that came from the pool its stage still calls for already has the right look.
    if (button->pool == homePanel->PoolOf(*row->stage)) continue;
    Release(*row);
    Bind(*row);
  }
  const StageElement* hot = homePanel->HotRow();
  if (!hot || hot->id() != id) return;
  // A new hot button has to be hidden if another tab is open.
  if (homePanel->BindHotButton(panelName)) ShowHotRow(selected == allList);
}

void MusicListPanel::EditList(StageRows& list, const std::function<void()>& edit) {
  const bool current = selected == &list;
  // The buttons go back before the edit, which may destroy the rows that hold them.
  if (current) ResetStageElement(list);
  edit();
  LayOutTabs();
  if (!current) return;
  ResetContentSize();
  // A panel that is not running is left without buttons here; OnEnable makes the same call later.
  if (Running()) OnScrollRectValueChange();
}

void MusicListPanel::OnAddDIYStage(int id, const std::string& stageName, int diamond,
                                   const std::string& path, const std::string& diyFileName) {
  if (stageConfig->HasStageID(id)) return Log::Error("DIY ID Error");
  // Comes before the row is made, because the row is built from the stage that Item finds.
  stageConfig->AddDIYStage(stageName, id, diamond, path, diyFileName);
  EditList(diyStageList,
           [&] { diyStageList.push_back(std::make_unique<StageElement>(*stageConfig->Item(id))); });
  autoChange2MySong = true;
  Panels().stageMenuPanel->musicListRed->SetActive(true);
}

void MusicListPanel::OnDelectDIYStage(int id) {
  if (!stageConfig->HasStageID(id)) return;
  for (StageRows* list : {&diyStageList, &collectStageList}) {
    EditList(*list, [&] { RemoveRow(*list, id); });
  }
  // Comes last, because the rows removed above refer to the stage.
  stageConfig->DeletDIYStage(id);
  ShowToast(3, "remove_song");
}

void MusicListPanel::OnChangeCollectState(int id, bool collect) {
  const bool listed =
      std::ranges::any_of(collectStageList, [id](const auto& row) { return row->id() == id; });
  // A repeated event ends here, so a favourite gets no second row.
  if (listed == collect || !stageConfig->HasStageID(id)) return;
  EditList(collectStageList, [&] {
    if (!collect) return RemoveRow(collectStageList, id);
    collectStageList.insert(collectStageList.begin(),
                            std::make_unique<StageElement>(*stageConfig->Item(id)));
  });
}

}  // namespace game
