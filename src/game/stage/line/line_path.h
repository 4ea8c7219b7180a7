#pragma once

#include "game/prelude.h"
#include "game/stage/line/line_stage_move_params.h"
#include "game/stage/load/line_record.h"
#include "game/stage/load/section_plan.h"

namespace game {

/// The figure of a break-line section, as the generator moves it.
struct LineFigure {
  Vec2 position;
  LineMoveType moveType = LineMoveType::Up;
  int l_r = -1;
  /// -1 makes the sprint under way bounce off the line.
  int hitDir4HitLine = 1;
  float pathTimeCount = 0;

  /// True when a phase ended early; `deltaTime` is then what is left to spend.
  bool Move(float& deltaTime, const LineStageMoveParams& params);
};

/// The path that on-time taps take through a break-line section, whose centre line is x = 0.
struct LinePath {
  struct RevivePoint {
    float time;
    LineFigure figure;
    Vec2 trigger;
    float triggerTime;
    /// The last target before it, or -1.
    int beatIndex;
  };
  struct DiamondPoint {
    Vec2 position;
    /// The target that it lies at or before.
    size_t beatIndex;
  };

  std::vector<float> inputTimes;
  std::vector<Vec2> hitPoints;
  std::vector<RevivePoint> revives;
  std::vector<Vec2> crowns;
  std::vector<DiamondPoint> diamonds;
  float endY = 0;
};

/// Whether another tap lies so close to the one at `i` that the figure bounces.
bool CheckMerge(const TimePoints& list, size_t i, float upSpeed, float mergeDis);

/// Shifts the section's taps in `list` by `inputOffset`. Nothing for a section without a tap, or
/// with one too close to its door.
std::optional<LinePath> SimulateLinePath(const SectionPlan& plan, TimePoints& list, float startX,
                                         float mergeDis, const LineStageMoveParams& params,
                                         float inputOffset = 0);

}  // namespace game
