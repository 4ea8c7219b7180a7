#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/list_runs.h"

namespace engine {

/// The framebuffer that a render pass draws into. `Window` is the one bound when the frame's calls
/// begin to be made: a window's, or one off the screen. `Retained` is the retained frame (the
/// kept frame): a copy of the frame before, drawn again only where it changed and then copied into
/// the window. `Base` is the static layer: the first batches of the frames, while they stay as they
/// were, drawn once and copied into the retained frame where it changed.
enum class DrawTarget : uint8_t { Window, Retained, Base };

/// How a frame's pixels lie in the target that it is drawn into.
struct Placement {
  /// Where the game's screen begins, in the target's pixels from the bottom left.
  glm::ivec2 corner{0};
  /// The height of a target whose rows are stored top first, which turns the frame upside down (a
  /// vertical flip); 0 for one kept bottom first, as GL's are.
  int flippedHeight = 0;

  /// Pixels from `low` to `high` of the frame, from its bottom left, as the target finds them.
  std::pair<glm::ivec2, glm::ivec2> InTarget(glm::ivec2 low, glm::ivec2 high) const;
};

/// One draw call with the state that it needs, planned without GL, into the target of its render
/// pass. The replay sets what differs from the call before it.
struct DrawCommand {
  /// The list's batch, whose texture it draws from.
  size_t batch;
  /// In the target's pixels, from the bottom left.
  glm::ivec2 scissorLow, scissorHigh;
  /// Drawn by the program for plain colour, which reads no texture, or the general one.
  bool flat;
  bool blend;
  /// The indices that it draws.
  size_t firstIndex, endIndex;

  bool operator==(const DrawCommand&) const = default;
};

/// The most covers over a batch that its runs below are cut around: each cuts a run into at most
/// four more draw calls.
inline constexpr size_t kMostCovers = 4;

/// Memory that planning reuses from frame to frame.
struct PlanScratch {
  std::vector<Cover> hiding;
  std::vector<Rect> coversLater, parts;
};

/// The draw calls of the first `batches` of `list`, or all, whose runs are `runs`. Each batch is
/// cut to the parts of its clip that no later cover hides, of the `kMostCovers` largest over it,
/// and each part draws only the runs that may paint in it.
void PlanDraws(const DrawList& list, const ListRuns& runs, const Placement& into,
               std::vector<DrawCommand>& commands, PlanScratch& scratch,
               size_t batches = std::numeric_limits<size_t>::max());

}  // namespace engine
