#include "game/tools/authoring/diy_snake_stage_controller.h"

#include "game/stage/snake/snake_beat_point.h"
#include "game/stage/snake/snake_rules.h"

namespace game {

SnakeBeatPoint* DIYSnakeStageController::PointInReach() const {
  // A revive hides the corners behind the figure, and those are not to be taken a second time.
  const auto next = std::ranges::find_if(pathPoints, [](const Handle<SnakeBeatPoint>& point) {
    return !point->flag && point->Owner().ActiveSelf();
  });
  return next == pathPoints.end() ? nullptr : next->Get();
}

void DIYSnakeStageController::Grade(SnakeBeatPoint& point) { Award(point, GradeSnakeTap(0)); }

}  // namespace game
