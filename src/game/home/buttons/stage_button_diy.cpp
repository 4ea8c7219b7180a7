#include "game/home/buttons/stage_button_diy.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/facade.h"
#include "game/core/play_cost.h"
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
  Facade& facade = Facade::Instance();
  if (!facade.HeartIsExpiration()) return OnClickPlay(stage, 0);
  if (SendToHeartShop(facade)) return;
  SpendHeart(facade, [stage] { OnClickPlay(stage, 1); });
}

void StageButtonDIY::OnClickPlay(const Stage& stage, int useHeart) {
  Facade& facade = Facade::Instance();
  facade.ClipType = ClipType::DIY;
  facade.CurrentDIYClipName = stage.stageName;
  facade.DIYChooseMapPanelshow(stage.id, "PLAY", false, false, true, useHeart, stage.difficulty);
  facade.CLosePanelShowClipPanel();
  ReportPlay(kAnyDiyStage, kDiyPage, false);
}

}  // namespace game
