#pragma once

#include "game/prelude.h"
#include "game/stage/snake/snake_stage_controller.h"

namespace game {

/// Plays an authored snake section. Every tap takes the next corner as PERFECT, however far away
/// it is, and diamonds and crowns are passed by.
class DIYSnakeStageController final : public SnakeStageController {
 public:
  bool OnUpdate(float deltaTime, float clipTime, bool autoPlay) override {
    return Run(deltaTime, clipTime, autoPlay);
  }

 private:
  SnakeBeatPoint* PointInReach() const override;
  void Grade(SnakeBeatPoint& point) override;
};

}  // namespace game
