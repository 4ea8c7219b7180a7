/*
 * Loads the input as a Line and as a Mix stage, plans its first sections as timed spans, and
 * aborts if a simulated line path or snake geometry holds a point that is not finite. A file or
 * section that yields no result is passed over.
 */
#include "game/stage/line/line_path.h"
#include "game/stage/snake/snake_geometry.h"
#include "game/stage/stage_load_with_text.h"

using namespace game;

namespace {

void RequireFinite(std::span<const Vec2> points) {
  for (const Vec2& point : points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const LoadType type : {LoadType::Line, LoadType::Mix}) {
    auto file = StageLoadWithText::LoadTimePointConfig("fuzz", text, type);
    for (size_t i = 0; file && i < std::min<size_t>(file->sections.size(), 8); ++i) {
      // Judged by the whole file, not by the eight sections tried: with ten, none of these is
      // last, and sections[i + 1] exists for each. The last section has no successor, so it ends
      // 1.5 after the final point.
      const bool last = i + 1 == file->sections.size();
      const SectionPlan plan{
          .startTime = file->sections[i].startTime,
          .endTime = last ? file->points.back().time + 1.5f : file->sections[i + 1].startTime,
          .startController = i == 0,
          .finalController = last};
      if (const auto line = SimulateLinePath(plan, file->points, -1.38f, file->mergeDis, {})) {
        RequireFinite(line->hitPoints);
      }
      if (const auto snake = ComputeSnakeGeometry(plan, file->points, -45, 4)) {
        RequireFinite(snake->edges1);
        RequireFinite(snake->edges2);
      }
    }
  }
  return 0;
}
