/*
 * Fills the card of an unlocked stage with its number and its crowns or cups, and handles the rank
 * and play clicks. InitUI runs on each binding and reads the results afresh from the Facade, so
 * nothing of the previous stage's marks remains.
 */
#include "game/home/buttons/stage_button_unlocked_ui.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

bool HasLeaderboard(int id) { return id < 77 || id == 125 || id == 126 || id == 999; }

// Counts `earned` down across the marks: with 2 earned and three marks, the first two get `got`
// and the third `missing`. Zero or less gives `missing` throughout, and a surplus is ignored.
void FillMarks(const std::vector<Handle<Image>>& marks, int earned, const SpriteRef& got,
               const SpriteRef& missing) {
  for (const auto& mark : marks) mark->sprite = earned-- > 0 ? got : missing;
}

}  // namespace

void StageButtonUnlockedUI::OnSpawn() {
  PlayableStageButton::OnSpawn();
  OnBoundClick(*rank, [](const Stage& stage) {
    PushEventButton::PushEvent(PushEventType::Rank, {{"p", fmt::format("201_{}", stage.id)}});
    EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, stage.id, stage.stageName);
  });
}

void StageButtonUnlockedUI::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                                   const std::string& panel) {
  // The base call binds the stage, and BoundStage below depends on that.
  PlayableStageButton::InitUI(newStage, parent, pos, panel);
  const Facade& game = Game();
  const Stage& stage = BoundStage();
  rank->Owner().SetActive(HasLeaderboard(stage.id));
  ShowSerialNumber(*stageIDText, stage.Serialnumber);
  UpdateProgressAndCrownUIAndCup(game.GetProgress(stage.id), game.GetCrown(stage.id),
                                 game.GetCup(stage.id));
}

// The progress is accepted but not shown; a single cup is enough to swap the lines.
void StageButtonUnlockedUI::UpdateProgressAndCrownUIAndCup(int, int crown, int cup) {
  UpdateGotCrownNumUI(crown);
  UpdateGotCupNumUI(cup);
  crownsParentNode->SetActive(cup <= 0);
  cupParentNode->SetActive(cup > 0);
}

void StageButtonUnlockedUI::UpdateGotCrownNumUI(int num) {
  FillMarks(crownImageArray, num, gotCrownSprite, normalCrownSprite);
}

void StageButtonUnlockedUI::UpdateGotCupNumUI(int num) {
  FillMarks(cupImageArray, num, gotCupSprite, normalCupSprite);
}

void StageButtonUnlockedUI::UpdateProgressTextUI(int value) {
  if (progressText) progressText->SetText(fmt::format("{}%", value));
}

void StageButtonUnlockedUI::Play(Stage& stage) {
  // Starting the stage may give this button to another row.
  const Source source = SourceOf(stage);
  // Reported just when the Facade returns true for the start.
  if (Game().OnMenuSceneClickPlay(stage.id, true, "PLAY")) {
    ReportPlay(source.stageID, source.page, rec);
  }
}

}  // namespace game
