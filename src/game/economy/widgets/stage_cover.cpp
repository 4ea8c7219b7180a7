/*
 * Shows a stage's cover in an image, or the default sprite while the cover is requested, and swaps
 * the cover in once the load event names that stage.
 */
#include "game/economy/widgets/stage_cover.h"

#include "game/data/stage.h"
#include "game/economy/context.h"
#include "game/home/buttons/stage_button_ui.h"

namespace game {

void StageCover::Show(Image& image, int stageID, SpriteRef cover) {
  // Set before the load is requested, so that the event finds the new id. An image reused for
  // another stage thereby ignores the old one's late cover.
  image.Owner().GetOrAdd<StageCover>().stageID_ = stageID;
  image.sprite = cover ? cover : StageButtonUI::defaultStageSprite;
  if (!cover) Game().TryLoadStageImage(stageID);
}

void StageCover::OnCreate() {
  EventHandler::RegisterEvent(EventConst::OnStageImageLoaded, *this, [this](int id) {
    const Stage* stage = id == stageID_ ? Game().GetStageByID(id) : nullptr;
    if (stage && stage->stageimage) Owner().Get<Image>()->sprite = stage->stageimage;
  });
}

}  // namespace game
