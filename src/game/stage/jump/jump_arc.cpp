/*
 * Replays taps, which must come in ascending order: each one in range advances the state to its
 * moment and starts a new arc there, before a last step to `endtime`.
 */
#include "game/stage/jump/jump_arc.h"

namespace game {

JumpArc::State JumpArc::GetStateByTime(std::span<const float> inputTime, float ground,
                                       Vec2 gravityDir, State state, float speed, float startTime,
                                       float endtime) {
  constexpr float kHalfFigure = 0.16f;
  float now = startTime;
  const auto advanceTo = [&](float time) {
    // Needs the old `now` and height, so it is worked out before both change.
    const float landing = now + GetParabolaX(state.jumpPoint.x - ground) / speed +
                          GetHalfJumpTime() - (state.position.y - state.jumpPoint.y) / speed;
    state.position.y += (time - now) * speed;
    now = time;
    if (state.isGround) return;
    if (landing < time) {
      state = {.position = {ground - kHalfFigure * gravityDir.x, state.position.y}};
    } else {
      state.position.x = ArcX(state.jumpPoint, gravityDir, state.position.y);
    }
  };

  for (const float tap : inputTime) {
    if (tap <= startTime || tap > endtime) continue;
    advanceTo(tap);
    state = {.isGround = false, .jumpPoint = state.position, .position = state.position};
  }
  // A tap exactly at `endtime` leaves the fresh take-off as the result.
  if (now != endtime) advanceTo(endtime);
  return state;
}

}  // namespace game
