#include "game/stage_ui/stage_transition_anim.h"

#include "game/core/shortcuts.h"
#include "game/stage/stage_manager.h"

namespace game {

void StageTransitionAnim::Update() {
  if (!Game().StageManagerEnabled()) return Hide();
  timeCount += Time::Delta() * StageManager::stageSpeed;
  if (!Game().StageTransitionFinish()) timeCount = std::min(timeCount, time / 2);
  if (timeCount >= time) return Hide();
  image->color = kBlack.WithAlpha(a.Evaluate(timeCount / time));
}

void StageTransitionAnim::Hide() {
  timeCount = 0;
  // The next fade may be drawn before its first update.
  image->color = kClear;
  Owner().SetActive(false);
}

}  // namespace game
