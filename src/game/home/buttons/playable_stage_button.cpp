/*
 * Runs the button of a stage that can be played: one click plays it, another toggles its place in
 * the collection. The toggle changes the stage itself and then announces it by an event, which
 * updates the icon on every button that shows the stage, this one included.
 */
#include "game/home/buttons/playable_stage_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/facade.h"
#include "game/services/push_event_button.h"
#include "game/services/toast.h"

namespace game {

void PlayableStageButton::OnSpawn() {
  StageButtonUI::OnSpawn();
  OnBoundClick(*playButton, [this](Stage& stage) { Play(stage); });
  OnBoundClick(*collectButton, [this](Stage& stage) { ToggleCollect(stage); });
  EventHandler::RegisterEvent(EventConst::ChangeCollectState, *this, [this](int id, bool collect) {
    if (Shows(id)) ShowCollect(collect);
  });
}

void PlayableStageButton::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                                 const std::string& panel) {
  StageButtonUI::InitUI(newStage, parent, pos, panel);
  // The event reports only changes, so the state at binding is read from the stage.
  ShowCollect(BoundStage().collect);
}

void PlayableStageButton::ToggleCollect(Stage& stage) {
  // Flipped first, because the report, the toast and the event below all read the new value.
  stage.collect = !stage.collect;
  const Source source = SourceOf(stage);
  PushEventButton::PushEvent(stage.collect ? PushEventType::Collect : PushEventType::CollectCancel,
                             {{"sid", std::to_string(source.stageID)}, {"p", source.page}});
  ShowToast(3, stage.collect ? "add_success" : "add_cancel");
  if (stage.collect) kit::Punch(collectImage->Owner(), 0.4f);
  // Also what redraws this button's own icon; nothing above does that.
  EventHandler::ExecuteEvent(EventConst::ChangeCollectState, stage.id, stage.collect);
}

void PlayableStageButton::ShowCollect(bool collect) {
  collectImage->sprite = collect ? collectSprite : normalCollectSprite;
}

}  // namespace game
