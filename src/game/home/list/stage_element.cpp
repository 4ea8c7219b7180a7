/*
 * Keeps a row of a stage list in step with preview and result events. Each row registers for both,
 * and drops those meant for another stage or arriving while it holds no button.
 */
#include "game/home/list/stage_element.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/home/buttons/stage_button_unlocked_ui.h"
#include "game/home/list/list_layout.h"

namespace game {

StageElement::StageElement(Stage& stage) : stage(stage) {
  EventHandler::RegisterEvent(EventConst::OnTryListenerStateChanage, *this,
                              &StageElement::OnPreview);
  EventHandler::RegisterEvent(EventConst::UpdateProgressAndCrownAndCup, *this,
                              &StageElement::OnResult);
}

void StageElement::OnPreview(int stageID, bool playing) {
  if (stageButtonUI && stageID == id()) stageButtonUI->ChangePlayStateUI(playing);
}

void StageElement::OnResult(int stageID, int progress, int crown, int cup) {
  // Null for a row without a button and for a button of another kind, so both ignore results.
  auto* button = dynamic_cast<StageButtonUnlockedUI*>(stageButtonUI.Get());
  if (button && stageID == id()) button->UpdateProgressAndCrownUIAndCup(progress, crown, cup);
}

void StageElement::PlaceAt(float newTop) {
  top = newTop;
  buttom = newTop - kStageButtonHeight;
}

}  // namespace game
