/*
 * Builds small widgets for the screens over a stage: an animated tapping hand, a pulsing prompt,
 * and a song's cover with its name.
 */
#include "game/stage_ui/widgets.h"

#include "game/core/shortcuts.h"
#include "game/data/stage.h"

namespace game {

kit::Place TappingHand(kit::Node parent) {
  auto place = kit::Child(parent, "Hand");
  auto ripple = kit::Icon(place, kit::icon::kSoftRing, 200).Named("Ripple");
  auto hand = kit::Icon(place, kit::icon::kHand, 170).At(18, -74);

  auto& animator = place.Add<Animator>();
  // At key 0.2 the hand is smallest and the ripple appears and starts to grow; by 0.9 it is full
  // size and has faded out.
  animator.Define("Tap", 1.1f)
      .Scale(hand, {{0, 1}, {0.2f, 0.86f, ease::InQuad}, {0.5f, 1, ease::OutQuad}})
      .Scale(ripple, {{0.2f, 0.15f}, {0.9f, 1, ease::OutCubic}})
      .Drive({{0.19f, 0}, {0.2f, 0.9f}, {0.9f, 0}}, [ripple](float a) { ripple->SetAlpha(a); })
      .Loop();
  animator.playOnEnable = "Tap";
  return place;
}

kit::Place Prompt(kit::Node parent, const kit::Words& words) {
  auto pill = kit::Badge(parent, words, kit::kWell, kit::kText, 60);
  pill.Add<kit::Pulse>();
  return pill.GetObject();
}

void ShowSong(int stageID, Image& cover, Text& name) {
  const Stage* stage = Game().GetStageByID(stageID);
  cover.sprite = stage && stage->stageimage ? stage->stageimage : Sprite::Load("spr_Stage_-1");
  name.SetText(stage ? stage->stageName : "");
}

}  // namespace game
