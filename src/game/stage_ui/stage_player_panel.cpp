/*
 * Draws the in-stage HUD: progress as a bar or as a percentage, and three crown or cup icons that
 * pop when won. Icons change through events registered in OnCreate, while progress arrives through
 * UpdateProgress and is kept in a static, so it outlives any one panel. SetIcon picks the icon to
 * animate and Update scales it, one at a time. Enabling the panel resets it to crowns at zero, so
 * a stage with cups has to raise ShowCupProgress afterwards.
 */
#include "game/stage_ui/stage_player_panel.h"

#include "game/core/anim/score_anim.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/stage_transition_anim.h"

namespace game {
namespace {

constexpr Color kWaitingIcon = kWhite.WithAlpha(0.33f);

/// Only a game song outside a match has crowns to show along a bar.
bool ShowsBar() { return Game().ClipType == ClipType::Game && !StageManager::pkMode; }

}  // namespace

void StagePlayerPanel::OnCreate() {
  EventHandler::RegisterEvent(EventConst::OnGotCrown, *this, &StagePlayerPanel::UpdateCrownState);
  EventHandler::RegisterEvent(EventConst::OnGotCup, *this, &StagePlayerPanel::UpdateCupState);
  EventHandler::RegisterEvent(EventConst::ShowCupProgress, *this,
                              &StagePlayerPanel::ShowCupProgress);
  EventHandler::RegisterEvent(EventConst::ShowCrownProgress, *this,
                              &StagePlayerPanel::ShowCrownProgress);
}

void StagePlayerPanel::OnEnable() {
  ShowCrownProgress();
  // The reset above redraws only if the cached progress was not already 0, so a fresh panel or a
  // changed mode needs this draw.
  DrawProgress();
  progressSlider->Owner().SetActive(ShowsBar());
  progressText->Owner().SetActive(!ShowsBar());
  progressText->GetRect().SetAnchoredPosition({StageManager::pkMode ? 124 : 218, -92.5f});
}

void StagePlayerPanel::UpdateProgress(int progress) {
  // The exchange stores the new value and hands back the old one, so the widgets are touched only
  // on a change.
  if (std::exchange(cacheProgress, progress) != progress) DrawProgress();
}

void StagePlayerPanel::DrawProgress() {
  if (!ShowsBar()) return progressText->SetText(fmt::format("{}%", cacheProgress));
  // The light goes out at 100. Below that, a progress of 45 puts the slider at 0.45.
  progressTop->SetActive(cacheProgress != 100);
  progressSlider->SetValue(cacheProgress * 0.01f);
}

void StagePlayerPanel::ShowCrownProgress() { ResetIcons(spr_crownNormal); }

void StagePlayerPanel::ShowCupProgress() { ResetIcons(spr_cupNormal); }

void StagePlayerPanel::ResetIcons(const SpriteRef& sprite) {
  for (const Handle<Image>& icon : itemArray) {
    icon->sprite = sprite;
    icon->color = kWaitingIcon;
  }
  UpdateProgress(0);
}

void StagePlayerPanel::UpdateCrownState(int index, bool active) {
  SetIcon(index, active, active ? spr_crownActive : spr_crownNormal);
}

void StagePlayerPanel::UpdateCupState(int index, bool active) {
  SetIcon(index, active, active ? spr_cupActive : spr_cupNormal);
}

void StagePlayerPanel::SetIcon(int index, bool active, const SpriteRef& sprite) {
  if (index < 0 || index >= std::ssize(itemArray)) return;
  Image& icon = *itemArray[index];
  timeCount = 0;
  icon.Owner().SetLocalScale(1.f);
  // Update drives a single target. If a second icon is won in the middle of a pop, the first is
  // put back to full size here, or it would stay at whatever scale it had reached.
  if (animTarget) animTarget->SetLocalScale(1.f);
  if (active) animTarget = icon.Owner();
  icon.sprite = sprite;
  icon.color = active ? kWhite : kWaitingIcon;
}

void StagePlayerPanel::Update() {
  if (!animTarget) return;
  timeCount += Time::Delta();
  // With animTime at 0.45, the scale peaks at 2.1 after 0.18 s, since 0.18 / 0.45 = 0.4, the
  // curve's middle key. The target is dropped only after this call, so the last frame still sets a
  // scale.
  animTarget->SetLocalScale(animCurve.Evaluate(timeCount / animTime));
  if (timeCount > animTime) animTarget = nullptr;
}

namespace {

void BuildProgressBar(StagePlayerPanel& hud, kit::Node parent) {
  constexpr float kWidth = 620;
  auto bar =
      kit::ProgressBar(parent).Named("Progress").Size(kWidth, 14).CentreAt(kit::kTop, 0, -99);
  if (Box* track = bar.GetObject().Get<Box>()) {
    track->style = {.fill = kWhite.WithAlpha(0.19f), .radius = kit::kRound};
  }
  hud.progressSlider = bar;
  hud.progressTop = kit::Glow(bar->fill->Owner(), kWhite.WithAlpha(0.8f), 56).CentreAt(kit::kRight);

  for (int i = 0; i < 3; ++i) {
    // The centres fall at about 206.7, 413.3 and 620, so the last disc sits on the end of the bar.
    auto disc = kit::Panel(bar, {.fill = kit::kInk.WithAlpha(0.85f), .radius = kit::kRound})
                    .Size(72)
                    .CentreAt(kit::kLeft, kWidth * (i + 1) / 3);
    hud.itemArray[i] = kit::Icon(disc, kit::icon::kCrownGlyph, 48);
  }
  hud.animCurve = {{0, 0.4f}, {0.4f, 2.1f, ease::OutCubic}, {1, 1, ease::InOut}};
  hud.spr_crownNormal = Sprite::Load(kit::icon::kCrownGlyph);
  hud.spr_crownActive = Sprite::Load(kit::icon::kCrown);
  hud.spr_cupNormal = Sprite::Load(kit::icon::kCupGlyph);
  hud.spr_cupActive = Sprite::Load(kit::icon::kCup);
  // A crown or cup pops in at twice its size: its largest copy is made now, not in mid-stage.
  for (const SpriteRef& icon : {hud.spr_crownActive, hud.spr_cupActive}) icon->Region(1);
}

void BuildStageCanvas(Object& root) {
  auto screen = kit::Screen(root, kit::order::kHud).Hidden();

  // Under the HUD, so that the score stays in view through the hand-over.
  auto black = kit::Panel(screen, {}).Named("StageTransitionPanel").Fill().Tint(kClear).Hidden();
  auto& fade = black.Add<StageTransitionAnim>();
  fade.image = black;
  // The peak lies at 0.5 because StageTransitionAnim holds its clock at half of `time` until the
  // game reports the transition finished. With 0.8 s, the screen waits fully black at 0.4 s; a
  // peak elsewhere would leave it partly clear during the wait.
  fade.a = {{0, 0}, {0.5f, 1, ease::InOut}, {1, 0, ease::OutQuad}};

  auto state = kit::Group(screen, "StageStatePanel").Hidden();
  state.Add<kit::Appear>(1.f);
  auto& hud = state.Add<StagePlayerPanel>();
  BuildProgressBar(hud, state);
  // OnEnable moves this to its final position, which differs between a match and other play.
  hud.progressText = kit::Label(state, kit::Literal("0%"))
                         .Named("Percent")
                         .OneLine()
                         .Size(124, 64)
                         .CentreAt(kit::kTopLeft);
  auto score = kit::Label(state, kit::Literal("0"), kit::kFigure)
                   .Named("Score")
                   .OneLine()
                   .Size(800, 190)
                   .CentreAt(kit::kTop, 0, -238);
  hud.scoreText = score;
  hud.scoreAnim = score.Add<ScoreAnim>();
}

const RegisteredTemplate kStageCanvas("pfb_StagePanelUpdateCanvas", BuildStageCanvas);

}  // namespace

}  // namespace game
