#pragma once

#include "game/prelude.h"
#include "game/stage/load/line_record.h"
#include "game/stage/load/section_plan.h"

namespace game {

class BreakLineStageController;

/// Builds a break-line section: its controller, targets, line, door and collectibles.
class LineStageGenerate {
 public:
  /// Seconds that the developer console adds to every tap.
  static inline float s_lineOffset = 0;

  /// None when the section cannot be played; `endY` is then left alone.
  static Handle<BreakLineStageController> Generate(const SectionPlan& plan,
                                                   TimePoints& timePointConfigList, float mergeDis,
                                                   const Template& pfbPointGO, float& endY);
  /// Draws the line through the pairs of `vertices` on `root`, fading in and out.
  static void GenerateMesh(std::vector<Vec2> vertices, Object& root);
};

}  // namespace game
