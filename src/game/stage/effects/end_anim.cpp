/*
 * Builds and runs a finale in which a figure and eight companions rise from below to a centre, a
 * ring opens there, and a burst of particles follows. Build sets the timings and curves, and
 * OnCreate notes where the targets start so that StartPlay can put them back for another run.
 * LateUpdate then drives the clock, the centre and the flights, while EndOfFrameTask moves the
 * camera and the section along with the figure. `task` keeps both loops going, and `waitPsStop`
 * switches LateUpdate from flying to waiting for the particles, after which Finish ends the run.
 */
#include "game/stage/effects/end_anim.h"

#include "game/stage/draw_order.h"
#include "game/stage/effects/particles.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr char kRingState[] = "EndAnin_quan";
// At 0.3 the confetti's longest life of 0.4 s takes about 1.3 s on the screen.
constexpr float kBurstSpeed = 0.3f;
/// The figure takes this long to the centre; its companions come just after.
constexpr float kFlightSeconds = 2.3f;
constexpr Color kCompanionColors[] = {kit::kGold, kit::kRose, kit::kIce, kit::kMint};

// Expects a `start` below the centre, so that the speed comes out positive. The figure covers 15
// units in 2.3 s, at about 6.5 units a second.
void AddTarget(EndAnim& anim, Object& flier, Vec2 start, float seconds) {
  flier.SetLocalPosition(start);
  anim.targets.push_back({.transf = flier, .playerMoveSpeed = -start.y / seconds});
}

void AddCompanions(EndAnim& anim) {
  for (int i = 0; i < 8; ++i) {
    const int rank = i / 2;
    const Color color = kCompanionColors[rank];
    Object& companion = anim.body->AddChild("Companion");
    auto& trail = companion.Add<TrailRenderer>();
    trail.seconds = 0.28f;
    trail.width = 0.14f;
    trail.color = {{0, color.Faded(0.7f)}, {1, color.Faded(0)}};
    companion.Add<ShapeRenderer>(Rect::Around({}, {1, 1}), [color](Painter& painter, Color) {
      painter.Light({}, 0.45f, color);
      painter.FillCircle({}, 0.08f, kWhite);
    });
    // Pairs share a rank, even ones on the left and odd ones on the right. Rank 0 starts at x ±0.7
    // and y -20.6 and flies for 2.36 s; rank 3 starts at ±2.35 and -23.3 and flies for 2.54 s.
    const Vec2 start((i % 2 ? 1 : -1) * (0.7f + 0.55f * rank), -20.6f - 0.9f * rank);
    AddTarget(anim, companion, start, kFlightSeconds + 0.06f * (rank + 1));
  }
}

void DrawGoal(Painter& painter, Color) {
  painter.Light({}, 2, kit::kGold.Faded(0.55f));
  painter.Arc({}, 0.5f, 0.035f, 0, 360, kWhite);
}

void DrawRing(Painter& painter, Color color) {
  for (int i = 0; i < 4; ++i) {
    // Multiplying by `color` lets LateUpdate fade the whole ring through the renderer's colour.
    painter.Arc({}, 1, 0.06f, 90.f * i, 66, kCompanionColors[i] * color);
    painter.Arc({}, 1.22f, 0.02f, 90.f * i + 45, 50, color.Faded(0.6f));
  }
}

void Build(Object& root) {
  auto& anim = root.Add<EndAnim>();
  anim.body = root.AddChild("Body");
  anim.playerParent = root.AddChild("Player");
  AddTarget(anim, *anim.playerParent, {0, -15}, kFlightSeconds);
  AddCompanions(anim);
  anim.turnY = -7;
  anim.turnCurve = {{0, 0}, {1, 1, ease::InQuad}};

  anim.center = anim.body->AddChild("Center");
  anim.center->Add<ShapeRenderer>(Rect::Around({}, {4, 4}), DrawGoal);
  Object& ring = anim.center->AddChild("Ring");
  anim.quanSR = ring.Add<ShapeRenderer>(Rect::Around({}, {2.5f, 2.5f}), DrawRing);
  anim.quanAnim = ring.Add<Animator>();
  anim.quanAnim->Define(kRingState, 0.35f).Scale(ring, {{0, 0.4f}, {0.35f, 1, ease::OutBack}});
  anim.startPlayCenter = anim.startPlayTurnCenter = kFlightSeconds;
  // At 3.2 s this lies after the last companion's 2.54 s, and the 0.9 s matches the last keys of
  // the scale and turn curves below.
  anim.endTime = kFlightSeconds + 0.9f;
  anim.quanScaleCurve = {{0, 1}, {0.6f, 1.35f, ease::OutQuad}, {0.9f, 0.3f, ease::InQuad}};
  anim.centerTurnCurve = {{0, 0}, {0.9f, -400, ease::InQuad}};
  anim.alphCurve = {{0, 0}, {0.15f, 1}};

  // The burst plays in slow motion, so these times are short.
  auto& confetti = AddSparks(root, kWhite, 90, 4, 0.4f);
  confetti.palette.assign(std::begin(kCompanionColors), std::end(kCompanionColors));
  confetti.size = {0.14f, 0.42f};
  // Burst starts just the systems in this list, and LateUpdate waits for them before it finishes.
  anim.psList = {confetti, AddFlash(root, kit::kGold, 6, 0.2f), AddRing(root, kWhite, 4, 0.22f),
                 AddRing(root, kit::kGold, 6.5f, 0.32f)};
}

const RegisteredTemplate kEndAnim("pfb_EndAnim", Build);

}  // namespace

// Needs `targets` to be filled already, since StartPlay returns each target to the place stored
// here.
void EndAnim::OnCreate() {
  for (Target& target : targets) target.startPos = target.transf->LocalPosition();
}

void EndAnim::StartPlay() {
  for (Target& target : targets) {
    target.timeCount4Turn = -1;
    target.finish = false;
    target.transf->SetLocalPosition(target.startPos);
    target.transf->SetActive(true);
  }
  for (const auto& system : psList) system->Stop();
  body->SetActive(true);
  center->SetActive(true);
  center->SetAngle(0);
  // The ring stays hidden until LateUpdate reaches `startPlayCenter`.
  quanAnim->Owner().SetActive(false);
  timeCount = 0;
  waitPsStop = playCenterShowAnim = false;
  if (!m_Camera) m_Camera = Camera::Main()->Owner();
  // Measured after the loop has put the figure back at its start; before it, the offset would
  // include where the last run ended.
  cameraOffset = m_Camera->Position() - playerParent->Position();
  // Must be set before the task starts, because its loop tests the flag first.
  task = true;
  StartTask(EndOfFrameTask());
}

Task EndAnim::EndOfFrameTask() {
  while (task) {
    co_await EndOfFrame();
    m_Camera->SetPosition(playerParent->Position() + cameraOffset);
    // Otherwise the figure would trail the camera by a step, and tremble with uneven frames.
    if (const auto section = Section()) section->Owner().SetPosition(playerParent->Position());
    co_await NextFrame();
  }
}

Handle<StageController> EndAnim::Section() const {
  return stageManager ? stageManager->stageController() : nullptr;
}

void EndAnim::LateUpdate() {
  // While the stage manager is disabled the clock stands still too, so the flight resumes where it
  // paused.
  if (!task || (stageManager && !stageManager->Enabled())) return;
  timeCount += Time::Delta();
  // Negative until the curves begin: 1 s into the run it is -1.3.
  const float u = timeCount - startPlayTurnCenter;
  center->SetLocalScale(quanScaleCurve.Evaluate(u));
  quanSR->color = kWhite.WithAlpha(alphCurve.Evaluate(u));
  if (waitPsStop) {
    if (std::ranges::none_of(psList, [](const auto& ps) { return ps->IsPlaying(); })) Finish();
    return;
  }

  // The turning stops for the last 0.1 s, with the angle held near -316 of the -400 degrees.
  if (endTime - timeCount > 0.1f) center->SetAngle(centerTurnCurve.Evaluate(u));
  // The exchange is reached only once the time has passed, and makes this branch run once a run.
  if (timeCount > startPlayCenter && !std::exchange(playCenterShowAnim, true)) {
    quanAnim->Owner().SetActive(true);
    quanAnim->Play(kRingState, 0.01f);
  }
  for (Target& target : targets) {
    if (!target.finish) Fly(target);
  }
  // Both conditions matter: after a long frame the clock may pass the end before a slower target
  // has arrived.
  if (timeCount > endTime && std::ranges::all_of(targets, &Target::finish)) Burst();
}

void EndAnim::Fly(Target& target) const {
  Vec2 position = target.transf->LocalPosition();
  position.y += Time::Delta() * target.playerMoveSpeed;
  // Snaps an overshoot back to the centre. LateUpdate skips the target from then on.
  if (position.y >= 0) {
    target.finish = true;
    target.transf->SetActive(false);
    position = {0, 0};
  } else if (position.y > turnY && target.timeCount4Turn < 0) {
    // It starts to converge from where it crossed the line, by the next frame.
    target.timeCount4Turn = (position.y - turnY) / target.playerMoveSpeed;
  } else if (position.y > turnY) {
    target.timeCount4Turn += Time::Delta();
    // The time from the line to the centre, about 0.8 s for a rank 0 companion. Halfway through it
    // the quadratic ease gives 0.25, so x has gone from 0.7 to 0.525.
    const float turnSeconds = -turnY / target.playerMoveSpeed;
    position.x = Lerp(target.startPos.x, 0.f,
                      Clamp01(turnCurve.Evaluate(target.timeCount4Turn / turnSeconds)));
  }
  target.transf->SetLocalPosition(position);
}

void EndAnim::Burst() {
  for (const auto& system : psList) {
    system->simulationSpeed = kBurstSpeed;
    system->Play();
  }
  // The companions and the centre are children of `body` and vanish with it; the particles hang on
  // the root and stay visible.
  body->SetActive(false);
  waitPsStop = true;
  if (const auto section = Section()) section->skinGO->SetActive(false);
}

// Clearing `task` lets the camera loop run out. StartPlay does not switch the owner back on, so
// whoever replays the finale must do that.
void EndAnim::Finish() {
  task = false;
  Owner().SetActive(false);
  if (stageManager) stageManager->OnEndAnimPlayEnd();
}

}  // namespace game
