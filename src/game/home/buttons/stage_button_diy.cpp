/*
 * Gives the card of a player's own song its delete and play clicks. Deleting hands the stage's id
 * to an event, while Play first settles whether a heart is due and then opens the map panel
 * through the Facade. Both report one fixed id and page to analytics, whatever the stage.
 */
#include "game/home/buttons/stage_button_diy.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/play_cost.h"
#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

/// Analytics know no DIY stage by its id, and put them all on one page.
constexpr int kAnyDiyStage = -1;
constexpr const char* kDiyPage = "209";

}  // namespace

void StageButtonDIY::OnSpawn() {
  PlayableStageButton::OnSpawn();
  OnBoundClick(*delectButton, [](const Stage& stage) {
    EventHandler::ExecuteEvent(EventConst::DelectDIYStage, stage.id);
    PushEventButton::PushEvent(PushEventType::del_mysong,
                               {{"sid", std::to_string(kAnyDiyStage)}, {"p", kDiyPage}});
  });
}

PlayableStageButton::Source StageButtonDIY::SourceOf(const Stage&) const {
  return {kAnyDiyStage, kDiyPage};
}

void StageButtonDIY::Play(Stage& stage) {
  Facade& game = Game();
  if (!game.HeartIsExpiration()) return OnClickPlay(stage, 0);
  if (SendToHeartShop(game)) return;
  // The callback holds a copy of the stage, so it does not depend on the caller's reference if it
  // runs after this call has returned.
  SpendHeart(game, [stage] { OnClickPlay(stage, 1); });
}

void StageButtonDIY::OnClickPlay(const Stage& stage, int useHeart) {
  Facade& game = Game();
  game.ClipType = ClipType::DIY;
  game.CurrentDIYClipName = stage.stageName;
  game.DIYChooseMapPanelshow(stage.id, "PLAY", false, false, true, useHeart, stage.difficulty);
  game.CLosePanelShowClipPanel();
  ReportPlay(kAnyDiyStage, kDiyPage, false);
}

}  // namespace game
