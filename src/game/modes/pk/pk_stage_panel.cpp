/*
 * Builds the hidden score bar of a PK match and updates it while the stage runs. The template's
 * builder creates a portrait, a score label and a score animation for each side and stores their
 * handles in the component, so the later calls only index those pairs by side. Init whitens both
 * portraits, which also undoes the darkening done by PlayerDie.
 */
#include "game/modes/pk/pk_stage_panel.h"

#include "game/core/anim/score_anim.h"
#include "game/core/shortcuts.h"
#include "game/modes/pk/pk_data.h"
#include "game/modes/pk/pk_widgets.h"

namespace game {
namespace {

constexpr Color kOut{0.4f, 0.4f, 0.4f};

void BuildStageBar(Object& root) {
  auto& panel = root.Add<PKStagePanel>();
  auto screen = kit::Screen(root, kit::order::kHud).Hidden();
  auto bar = kit::Panel(screen, kit::kWellStyle).Named("Bar").Size(936, 140).At(kit::kTop, 0, -150);
  bar.Add<kit::Appear>(1.f);
  kit::Icon(bar, "pk_versus", 110);
  // Outward is -1 for the player and 1 for the opponent, so the portraits land at -398 and 398,
  // and the scores at -190 and 190.
  for (const PKSide side : {kPlayerSide, kOpponentSide}) {
    const float outward = Outward(side);
    const Portrait portrait = MakePortrait(bar, side, 150);
    portrait.place.At(outward * 398, 0);
    panel.playerImage[side] = portrait.head;
    auto score = kit::Label(bar, kit::Literal("0"), 84, SideColor(side)).Named("Score").OneLine();
    panel.scoreText[side] = score.Size(240, 110).At(outward * 190, 0);
    panel.scoreAnim[side] = score.Add<ScoreAnim>();
  }
}

const RegisteredTemplate kStageBar("pfb_PKStagePanelUpdateCanvas", BuildStageBar);

}  // namespace

void PKStagePanel::OnEnable() {
  playerImage[kPlayerSide]->sprite = Game().GetPlayerImage();
  playerImage[kOpponentSide]->sprite = PKData::p2Image;
}

void PKStagePanel::Init() {
  for (const auto& avatar : playerImage) avatar->color = kWhite;
}

void PKStagePanel::PlayerDie(int index) { playerImage.at(index)->color = kOut; }

void PKStagePanel::UpdateScore(int index, int score) {
  scoreAnim.at(index)->Play();
  scoreText.at(index)->SetText(std::to_string(score));
}

}  // namespace game
