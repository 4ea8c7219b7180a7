#pragma once

#include <optional>
#include <vector>

#include "engine/render/covers.h"
#include "engine/render/draw_list.h"

namespace engine {

/// What of a drawn frame is kept to tell where the next one paints differently.
struct DrawnFrame {
  struct Batch {
    /// Compared only: a texture made anew at the same address is sent to the card, and a frame
    /// that sends pixels is drawn whole.
    const Texture* texture;
    Rect clip;
    size_t firstIndex;
  };

  /// Keeps the memory of the frame before.
  void Keep(const DrawList& list);

  Color background;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

/// The changed region of a frame (its damage), as square tiles of window pixels: those over which
/// any triangle that differs from the frame before lay, before or now, joined into rectangles.
/// Every pixel outside them comes out as it did.
/// A tile wholly inside one of `covers` of the frame now, whose triangles are as they were, hides
/// what earlier batches changed there. A batch whose clip moved changed all that it painted, before
/// and now. None when the two frames have other batches, textures or backgrounds (whether the
/// retained frame is reused then is `ChooseStrategy`'s rule).
std::optional<std::vector<Rect>> ChangedTiles(const DrawnFrame& before, const DrawList& now,
                                              glm::ivec2 size, std::span<const Cover> covers = {});

/// How many batches at the start of the frame now are as they were before, triangle for triangle,
/// over the same background.
size_t BatchesAsBefore(const DrawnFrame& before, const DrawList& now);

/// The side of a tile, in window pixels: small enough that a twinkle changes little more than
/// itself, large enough that the rectangles stay few.
inline constexpr int kTileSide = 16;

/// The changed rectangles of a frame are at most this many where squares of tiles allow. The
/// software rasteriser kept 40 MB more for the home page's sixty clipped areas a frame than for a
/// frame drawn whole, and nothing more for 32.
inline constexpr size_t kMostChangedAreas = 32;

}  // namespace engine
