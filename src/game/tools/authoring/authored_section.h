#pragma once

#include "game/prelude.h"

namespace game {

class DIYLineRecord;

enum class SectionType { Line, Snake, Jump };

/// What an author asks for.
struct SectionOrder {
  SectionType type = SectionType::Line;
  std::string text;
  /// Added to every time of the text.
  float offset = 0;
  /// The window, with the offset. Without an end it runs to 1.5 s after the last point.
  float start = 0;
  std::optional<float> end;
  float mergeDis = 1.5f;
  /// The section's place in its stage. Any but the last ends in a door.
  bool first = true;
  bool last = true;
};

/// A section that stands in the scene, ready for a stage manager.
struct AuthoredSection {
  /// Holds the controller, the objects and the window.
  Handle<DIYLineRecord> tool;
  /// The line, the road, or the arcs of the jumps.
  Mesh path;
};

/// Needs no running game. On failure nothing is left in the scene.
Result<AuthoredSection> BuildSection(const SectionOrder& order);

}  // namespace game
