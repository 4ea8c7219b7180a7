/*
 * Builds a line, a snake and a jump section from the same text, and aborts if a path has a vertex
 * that is not finite.
 */
#include "game/tools/authoring/authored_section.h"
#include "game/tools/authoring/diy_line_record.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const SectionType type : {SectionType::Line, SectionType::Snake, SectionType::Jump}) {
    const auto section =
        BuildSection({.type = type, .text = text, .end = 20, .last = size % 2 == 0});
    if (!section) continue;
    for (const Vec3& vertex : section->path.vertices) {
      if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) std::abort();
    }
    // Inputs share one process, so a section left alive would pile up.
    section->tool->Owner().DestroyNow();
  }
  Loop::Step(0.01);
  return 0;
}
