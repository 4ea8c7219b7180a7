/*
 * Registers the theme ring's template and runs its sweep. Open makes the object active but keeps
 * the ring hidden, PlayAnim starts a sweep, and Update grows and fades the ring while it passes
 * the progress to changeColorAction. Close stops a sweep where it is, without a last call.
 */
#include "game/stage/effects/color_transition_anim.h"

#include "game/stage/draw_order.h"

namespace game {
namespace {

void Build(Object& root) {
  root.SetLocalPosition(Vec3(0, 0, 10));
  auto& anim = root.Add<ColorTransitionAnim>();
  anim.time = 0.7f;
  anim.startColor = kWhite.WithAlpha(0.2f);
  anim.finishColor = kWhite.WithAlpha(0);
  anim.startSize = Vec2(0.4f);
  anim.finishSize = Vec2(6.2f);
  // The main arc has radius 1, so the local scale is the ring's radius: 0.4 growing to 6.2.
  anim.sr = root.Add<ShapeRenderer>(Rect::Around({}, {2, 2}), [](Painter& painter, Color color) {
    painter.Arc({}, 1, 0.09f, 0, 360, color.Faded(0.4f));
    painter.Arc({}, 1, 0.012f, 0, 360, color);
  });
  anim.sr->sortingOrder = draw_order::kThemeRing;
}

const RegisteredTemplate kTransition("pfb_ColorTransitionAnim", Build);

}  // namespace

void ColorTransitionAnim::Open() {
  playing = false;
  sr->SetEnabled(false);
  Owner().SetActive(true);
}

void ColorTransitionAnim::Close() {
  playing = false;
  Owner().SetActive(false);
}

void ColorTransitionAnim::PlayAnim(int startIndex, int targetIndex, float stageSpeed) {
  _stageSpeed = stageSpeed;
  m_startIndex = startIndex;
  m_targetIndex = targetIndex;
  playing = true;
  timeCount = 0;
  sr->SetEnabled(true);
  Pose(0);
}

void ColorTransitionAnim::Pose(float f) {
  sr->color = Lerp(startColor, finishColor, f);
  Owner().SetLocalScale(Lerp(startSize, finishSize, f));
}

void ColorTransitionAnim::Update() {
  if (!playing) return;
  timeCount += Time::Delta();
  // The frame that passes the end still runs to the bottom: at 0.71 of 0.7 s, f is clamped to 1,
  // so the theme change is completed while the ring is hidden.
  playing = timeCount <= time;
  const float f = Clamp01(timeCount / time);
  Pose(f);
  sr->SetEnabled(playing);
  // Called last, so that a handler which starts the next sweep does not have its state
  // overwritten.
  if (changeColorAction) changeColorAction(m_startIndex, m_targetIndex, f);
}

}  // namespace game
