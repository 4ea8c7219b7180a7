#include "game/home/widgets/unlocked_stage_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/facade.h"
#include "game/core/scene_names.h"
#include "game/home/buttons/stage_button_ui.h"

namespace game {

void UnlockedStageButton::Show(int stageID, const std::string& stageName, const std::string& author,
                               SpriteRef musicImage, Festival festival) {
  id = stageID;
  stageNameText->SetText(stageName);
  authorText->SetText(author);
  Owner().SetActive(true);
  image->sprite = musicImage ? musicImage : StageButtonUI::defaultStageSprite;
  if (!musicImage) {
    Facade::Instance().TryLoadStageImage(id);
    // Downloads wait while a stage is loaded, and the cover should not.
    Facade::Instance().stageSceneLoaded = false;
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
  if (stageID == id) image->sprite = Facade::Instance().GetStageByID(id)->stageimage;
}

void UnlockedStageButton::OnClickPlay() {
  Facade& facade = Facade::Instance();
  const bool starting = Scenes::ActiveName() == kMenuScene
                            ? facade.OnMenuSceneClickPlay(id, true, "PLAY")
                            : facade.OnGameStageClickNextStage(id);
  if (starting) facade.HideStageUnlockPanel();
  ReportPlay(id, "208", false);
}

}  // namespace game
