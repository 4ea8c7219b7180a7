/*
 * Shows a banner over the stage between laps and has the stage reset behind it. Build lays out the
 * screen and defines one two-second animation, whose timed events call ResetStage, Run and
 * OnAnimPlayEnd in turn. PlayAnim is reached through a registered event and starts it all, storing
 * the callback that ResetStage needs.
 */
#include "game/stage/effects/endless_canvas.h"

#include "game/core/events/event_handler.h"
#include "game/localization/simple_localization.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr char kState[] = "Endless";

ParticleSystem& AddSpeedLines(Object& parent) {
  auto& lines = parent.Add<ParticleSystem>();
  lines.sprite = Sprite::Load("spr_stage_spark");
  lines.palette = {kit::kGold, kit::kIce, kWhite};
  lines.rate = 46;
  lines.duration = 1.3f;
  lines.area = {1080, 1500};
  lines.direction = 270;
  lines.speed = {500, 1300};
  lines.lifetime = {0.4f, 0.7f};
  lines.size = {18, 46};
  lines.sizeOverLife = {{0, 0}, {0.2f, 1}};
  return lines;
}

void Build(Object& root) {
  auto& banner = root.Add<EndlessCanvas>();
  auto screen = kit::Screen(root, kit::order::kHud - 10);
  auto& fade = root.Add<CanvasGroup>();
  // Touches pass through the banner, even while it is opaque.
  fade.blocksRaycasts = false;
  kit::Backdrop(screen, 60);
  banner.ps = {AddSpeedLines(kit::Child(screen, "Sparks").At(0, 200))};
  auto title = kit::Child(screen, "Title").At(0, 60);
  kit::Hero(title, kit::icon::kCup, 240).At(0, 230);
  banner.roundText =
      kit::Label(title, {}, kit::kFigure).Named("Round").OneLine().Size(960, 200).At(0, -30);
  kit::Label(title, "Faster!", kit::kTitle, kit::kGold).OneLine().Size(960, 100).At(0, -180);

  banner.canvas = screen;
  banner.canvas->SetEnabled(false);
  banner.animator = root.Add<Animator>();
  // The fade reaches full opacity at 0.25 s, before the reset at 0.3 s, so the change of stage is
  // covered. Run comes at 1.85 s, while the banner is already fading out.
  banner.animator->Define(kState, 2)
      .Drive({{0, 0}, {0.25f, 1}, {1.6f, 1}, {2, 0, ease::InOut}},
             [&fade](float alpha) { fade.alpha = alpha; })
      .Scale(title,
             {{0.05f, 0.5f}, {0.5f, 1, ease::OutBack}, {1.6f, 1.04f}, {2, 1.3f, ease::InQuad}})
      .At(0.3f, [&banner] { banner.ResetStage(); })
      .At(1.85f, [&banner] { banner.Run(); })
      .At(2, [&banner] { banner.OnAnimPlayEnd(); });
}

const RegisteredTemplate kBanner("pfb_EndlessCanvas", Build);

}  // namespace

void EndlessCanvas::OnStart() {
  Owner().KeepAcrossScenes();
  EventHandler::RegisterEvent(EventConst::PlayEndlssAnim, *this, &EndlessCanvas::PlayAnim);
}

void EndlessCanvas::PlayAnim(std::function<void()> resetStage, int lap, float speed) {
  for (const auto& system : ps) {
    system->simulationSpeed = speed;
    system->Play();
  }
  canvas->SetEnabled(true);
  animator->SetEnabled(true);
  // Particles and animation share one speed to stay in step: at speed 2 the reset comes after 0.15
  // s.
  animator->speed = speed;
  animator->Play(kState);
  resetStageAction = std::move(resetStage);
  // With two laps done, the label shows 3.
  roundText->SetText(SimpleLocalization::ForDisplay(
      fmt::format("{} {}", SimpleLocalization::GetText("round"), lap + 1)));
}

void EndlessCanvas::ResetStage() {
  if (resetStageAction) resetStageAction();
}

void EndlessCanvas::Run() {
  const auto manager = StageManager::Instance();
  // Does nothing if the stage or its controller has gone while the banner played.
  if (manager && manager->stageController()) manager->waitEndlessAnim = false;
}

void EndlessCanvas::OnAnimPlayEnd() {
  canvas->SetEnabled(false);
  animator->SetEnabled(false);
  for (const auto& system : ps) system->Stop();
}

}  // namespace game
