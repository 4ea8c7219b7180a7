/*
 * Drives the panel shown during loading. Show stores the type and the translated text, which
 * UpdateProcess and BackMenuPanel rely on afterwards, so it has to run before them.
 */
#include "game/modes/diy/load_diy_stage_panel.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"

namespace game {

void LoadDIYStagePanel::Show(LoadingType type) {
  mOpenType = type;
  mTextLoading = SimpleLocalization::GetTextFixArabic("Loading...");
  if (type == LoadingType::NONE) return;
  const bool importing = type == LoadingType::DIYIMPORT;
  mMusicAnim->SetActive(true);
  mProcessText->Owner().SetActive(!importing);
  mTextTips->SetActive(importing);
  mBackBtn->SetActive(importing);
  UpdateProcess(0);
}

void LoadDIYStagePanel::UpdateProcess(int value) {
  if (!mProcessText) return;
  // Zero gives the bare text with no percentage and leaves the label's visibility alone, which is
  // why the call at the end of Show does not bring it up during an import.
  if (value <= 0) return mProcessText->SetText(mTextLoading);
  mProcessText->Owner().SetActive(true);
  mProcessText->SetText(fmt::format("{} {}%", mTextLoading, value));
}

void LoadDIYStagePanel::BackMenuPanel() {
  PushEventButton::PushEvent(PushEventType::click_generateloading_back);
  Game().DIYShowLocalClipList();
  if (mOpenType == LoadingType::DIYIMPORT) EventHandler::ExecuteEvent(EventConst::StopImportMusic);
  Hide();
}

}  // namespace game
