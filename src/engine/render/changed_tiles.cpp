#include "engine/render/changed_tiles.h"

#include <algorithm>

namespace engine {
namespace {

bool Same(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

/// A grid of tiles over the window, each marked when something changed over it.
class TileGrid {
 public:
  explicit TileGrid(glm::ivec2 size)
      : size_(size), tiles_((size + kTileSide - 1) / kTileSide), marked_(tiles_.x * tiles_.y) {}

  /// Marks the tiles under the bounds of the triangle, a pixel wider all round for rounding.
  void Mark(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 low = glm::min(a.position, glm::min(b.position, c.position)) - 1.f;
    const Vec2 high = glm::max(a.position, glm::max(b.position, c.position)) + 1.f;
    const glm::ivec2 from =
        glm::clamp(glm::ivec2(glm::floor(low)) / kTileSide, glm::ivec2(0), tiles_ - 1);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(glm::floor(high)) / kTileSide, glm::ivec2(0), tiles_ - 1);
    if (high.x < 0 || high.y < 0 || low.x > size_.x || low.y > size_.y) return;
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) marked_[y * tiles_.x + x] = true;
    }
  }

  /// Runs of marked tiles along each row; a run as wide as one in the row below lengthens it.
  std::vector<Rect> Rectangles() const {
    std::vector<Rect> rects;
    // Those that reach the top of the row below.
    std::vector<size_t> open, nowOpen;
    for (int y = 0; y < tiles_.y; ++y) {
      nowOpen.clear();
      for (int x = 0; x < tiles_.x;) {
        if (!Marked(x, y)) {
          ++x;
          continue;
        }
        const int first = x;
        while (x < tiles_.x && Marked(x, y)) ++x;
        const Rect run = Pixels({first, y}, {x, y + 1});
        const auto below = std::ranges::find_if(open, [&](size_t i) {
          return rects[i].min.x == run.min.x && rects[i].max.x == run.max.x;
        });
        if (below != open.end()) {
          rects[*below].max.y = run.max.y;
          nowOpen.push_back(*below);
        } else {
          nowOpen.push_back(rects.size());
          rects.push_back(run);
        }
      }
      std::swap(open, nowOpen);
    }
    return rects;
  }

 private:
  bool Marked(int x, int y) const { return marked_[y * tiles_.x + x]; }
  Rect Pixels(glm::ivec2 from, glm::ivec2 to) const {
    return {Vec2(from * kTileSide), Vec2(glm::min(to * kTileSide, size_))};
  }

  glm::ivec2 size_;
  glm::ivec2 tiles_;
  std::vector<bool> marked_;
};

}  // namespace

void DrawnFrame::Keep(const DrawList& list) {
  background = list.background;
  vertices.assign(list.vertices.begin(), list.vertices.end());
  indices.assign(list.indices.begin(), list.indices.end());
  batches.clear();
  for (const auto& batch : list.batches) {
    batches.push_back({batch.texture.get(), batch.clip, batch.firstIndex});
  }
}

std::optional<std::vector<Rect>> ChangedTiles(const DrawnFrame& before, const DrawList& now,
                                              glm::ivec2 size) {
  if (!(before.background == now.background) || before.indices.size() != now.indices.size() ||
      before.batches.size() != now.batches.size()) {
    return std::nullopt;
  }
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const auto& batch = now.batches[i];
    if (!(before.batches[i] ==
          DrawnFrame::Batch{batch.texture.get(), batch.clip, batch.firstIndex})) {
      return std::nullopt;
    }
  }
  TileGrid grid(size);
  const auto vertex = [](const auto& frame, size_t index) -> const Vertex& {
    return frame.vertices[frame.indices[index]];
  };
  for (size_t index = 0; index + 2 < now.indices.size(); index += 3) {
    if (Same(vertex(before, index), vertex(now, index)) &&
        Same(vertex(before, index + 1), vertex(now, index + 1)) &&
        Same(vertex(before, index + 2), vertex(now, index + 2))) {
      continue;
    }
    grid.Mark(vertex(before, index), vertex(before, index + 1), vertex(before, index + 2));
    grid.Mark(vertex(now, index), vertex(now, index + 1), vertex(now, index + 2));
  }
  return grid.Rectangles();
}

}  // namespace engine
