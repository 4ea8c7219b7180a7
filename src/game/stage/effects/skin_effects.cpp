/*
 * Shows a smile for a moment after an event, and keeps an object mirrored across a vertical line.
 */
#include "game/stage/effects/skin_effects.h"

#include "game/core/events/event_handler.h"

namespace game {

void BirdSkin::OnStart() {
  EventHandler::RegisterEvent(Owner(), EventConst::SkinPerfect, *this, &BirdSkin::OnPerfect);
}

void BirdSkin::OnPerfect() {
  startTime = Time::Now();
  smileSR->SetEnabled(true);
}

void BirdSkin::Update() {
  if (smileSR->Enabled() && Time::Now() - startTime > smileTime) smileSR->SetEnabled(false);
}

void MirrorPosition::LateUpdate() {
  if (!target) return;
  const Vec3 position = target->Position();
  // With `xpoint` 1, a target at x 3 puts this object at -1.
  Owner().SetPosition(Vec3(2 * xpoint - position.x, position.y, position.z));
}

}  // namespace game
