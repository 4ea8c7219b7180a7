/*
 * Builds the rating dialog in code, registers it as a template and runs it. The builder fills in
 * the panel's handles and leaves the canvas disabled; Show and Hide then switch canvas and
 * animator together and tell the listeners. Both buttons report the click and end in Hide.
 */
#include "game/services/praise_panel.h"

#include "game/core/shortcuts.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

constexpr const char* kAnimation = "PraiseAnim";

/// Five stars in an arch, which pop in one after another.
void BuildStars(kit::Node parent, PraisePanel& panel) {
  const auto sky = kit::Child(parent, "Stars").Size(760, 260);
  kit::Glow(sky, kit::kGold.WithAlpha(0.4f), 620);
  Animation& animation = panel.anim->Define(kAnimation, 1.2f);
  for (int place = -2; place <= 2; ++place) {
    // The distance from the middle shapes the arch. The middle star has size 190 at (0, 24) and
    // starts at 0.35 s; the leftmost, place -2, has size 126 at (-320, -40) and starts at 0.13 s.
    // The last star starts at 0.57 s and settles at 0.89 s, within the animation's 1.2 s.
    const int fromMiddle = std::abs(place);
    const auto star = kit::Icon(sky, kit::icon::kStar, 190 - 32 * fromMiddle, kit::kGold)
                          .At(place * (176 - 8 * fromMiddle), 24 - 16 * fromMiddle * fromMiddle);
    star.GetObject().SetLocalAngle(-12 * place);
    const float start = 0.35f + 0.11f * place;
    animation.Scale(star, {{start, 0}, {start + 0.18f, 1.25f}, {start + 0.32f, 1}});
  }

  auto& petals = kit::Child(sky, "Flowers").Add<ParticleSystem>();
  petals.sprite = Sprite::Load(kit::icon::kSparkle);
  petals.palette = {kit::kGold, kit::kRose, kit::kIce, kit::kMint};
  petals.burst = 44;
  petals.speed = {350, 1000};
  petals.size = {26, 60};
  petals.lifetime = {0.9f, 1.8f};
  petals.spin = {-180, 180};
  petals.gravity = {0, -380};
  petals.drag = 2;
  panel.flowerParticle = petals;
}

void BuildPraisePanel(Object& root) {
  auto& panel = root.Add<PraisePanel>();
  root.Add<TakesTurns>();
  // This must come before BuildStars, which defines its animation through this handle.
  panel.anim = root.Add<Animator>();
  const kit::Dialog dialog(root, "rate_title", kit::order::kPopUp);
  BuildStars(dialog, panel);
  dialog.Body("rate_hint");
  dialog.PrimaryButton("Rate").OnClick(panel, &PraisePanel::OnClickRateButton);
  dialog.CloseButton().OnClick(panel, &PraisePanel::OnClickCloseButton);
  panel.canvas = dialog.GetCanvas();
  // The panel stays hidden until Show is called.
  panel.canvas->SetEnabled(false);
  root.KeepAcrossScenes();
}

const RegisteredTemplate kPraisePanel("pfb_PraisePanel", BuildPraisePanel);

}  // namespace

void PraisePanel::Show() {
  canvas->SetEnabled(true);
  anim->SetEnabled(true);
  anim->Play(kAnimation, 0.001f);
  Game().PlaySound("Crown");
  onShowAction();
  flowerParticle->Play();
  PushEventButton::PushEvent(PushEventType::Show_210, {{"r", "1"}});
}

void PraisePanel::Hide() {
  canvas->SetEnabled(false);
  anim->SetEnabled(false);
  onHideAction();
}

// The canvas is the one record of whether the panel is open, so there is no separate flag to keep
// in step.
bool PraisePanel::IsDisplay() const { return canvas->Enabled(); }

void PraisePanel::OnClickRateButton() {
  PushEventButton::PushEvent(PushEventType::Click_210, {{"r", "1"}});
  Game().OnClickPraisePanelRate();
  Hide();
}

void PraisePanel::OnClickCloseButton() {
  // The same event as for rating, told apart by "r": 1 for rate, 0 for close.
  PushEventButton::PushEvent(PushEventType::Click_210, {{"r", "0"}});
  Hide();
}

}  // namespace game
