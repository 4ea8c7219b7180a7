/*
 * Shows one unlocked stage and starts it on a click. Show fills the card and requests the cover if
 * none was passed in; the load event, which is listened to while the component is enabled, then
 * replaces the placeholder.
 */
#include "game/home/widgets/unlocked_stage_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/home/buttons/stage_button_ui.h"

namespace game {

void UnlockedStageButton::Show(int stageID, const std::string& stageName, const std::string& author,
                               SpriteRef musicImage, Festival festival) {
  // Set before the cover is requested, because OnStageImageLoaded compares against it.
  id = stageID;
  stageNameText->SetText(stageName);
  authorText->SetText(author);
  Owner().SetActive(true);
  image->sprite = musicImage ? musicImage : StageButtonUI::defaultStageSprite;
  if (!musicImage) {
    Game().TryLoadStageImage(id);
    // Downloads wait while a stage is loaded, and the cover should not.
    Game().stageSceneLoaded = false;
  }
  ShowFestival(festival);
}

void UnlockedStageButton::OnEnable() {
  EventHandler::RegisterEvent(EventConst::OnStageImageLoaded, *this,
                              &UnlockedStageButton::OnStageImageLoaded);
}

void UnlockedStageButton::OnDisable() {
  EventHandler::UnregisterEvent(EventConst::OnStageImageLoaded, *this);
}

void UnlockedStageButton::OnStageImageLoaded(int stageID) {
  // The event reports loads for other stages as well, so a late cover for a stage this card showed
  // earlier is ignored.
  if (stageID == id) image->sprite = Game().GetStageByID(id)->stageimage;
}

void UnlockedStageButton::OnClickPlay() {
  Facade& game = Game();
  const bool starting = Scenes::ActiveName() == kMenuScene
                            ? game.OnMenuSceneClickPlay(id, true, "PLAY")
                            : game.OnGameStageClickNextStage(id);
  // The unlock panel stays open if the game refuses to start the stage, but the click is reported
  // either way.
  if (starting) game.HideStageUnlockPanel();
  ReportPlay(id, "208", false);
}

}  // namespace game
