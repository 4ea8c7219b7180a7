/*
 * Registers the start marker's template, and drives the marker's size and colour from one sine
 * wave in LateUpdate.
 */
#include "game/stage/effects/breathe_anim.h"

#include "game/stage/draw_order.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

void BuildStartMarker(Object& root) {
  auto& breath = root.Add<BreatheAnim>();
  breath.sr = root.Add<SpriteRenderer>("spr_stage_start");
  breath.sr->sortingOrder = draw_order::kHitEffect;
  breath.colorCurve = {{0, kWhite}, {1, kWhite.WithAlpha(0.35f)}};
}

const RegisteredTemplate kStartMarker("pfb_lineStartPoint", BuildStartMarker);

}  // namespace

void BreatheAnim::Set(float radiansPerSecond, float smallest, float largest) {
  speed = radiansPerSecond;
  minSize = smallest;
  maxSize = largest;
}

void BreatheAnim::LateUpdate() {
  const float s = std::sin(Time::Now() * speed);
  // The sine is mapped from -1..1 to 0..1: with sizes 0.7 and 0.8, a sine of 0 gives 0.75.
  Owner().SetLocalScale(Lerp(minSize, maxSize, 0.5f * s + 0.5f));
  // At the smallest size the sine is -1, so the curve is read at 1, its faint end; at a sine of 0
  // it is full white.
  sr->color = colorCurve.Evaluate(-s);
  const auto manager = StageManager::Instance();
  if (!manager || !manager->isrevive || !manager->stageController()) return;
  // The x comes from the stage controller, but the y from the camera.
  Owner().SetPosition(Vec3(manager->stageController()->Owner().Position().x,
                           manager->mainCamera->Owner().Position().y, 0));
}

}  // namespace game
