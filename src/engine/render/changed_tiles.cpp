#include "engine/render/changed_tiles.h"

#include <algorithm>
#include <limits>
#include <tuple>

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
  if (!(before.background == now.background) || before.batches.size() != now.batches.size()) {
    return std::nullopt;
  }
  const auto vertex = [](const auto& frame, size_t index) -> const Vertex& {
    return frame.vertices[frame.indices[index]];
  };
  const auto same = [&](size_t was, size_t is) {
    return Same(vertex(before, was), vertex(now, is)) &&
           Same(vertex(before, was + 1), vertex(now, is + 1)) &&
           Same(vertex(before, was + 2), vertex(now, is + 2));
  };
  TileGrid grid(size);
  const auto mark = [&](const auto& frame, size_t index) {
    grid.Mark(vertex(frame, index), vertex(frame, index + 1), vertex(frame, index + 2));
  };
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const auto& batch = now.batches[i];
    const DrawnFrame::Batch& was = before.batches[i];
    if (was.texture != batch.texture.get() || !(was.clip == batch.clip)) return std::nullopt;
    const size_t wasFirst = was.firstIndex, first = batch.firstIndex;
    const size_t wasEnd =
        i + 1 < before.batches.size() ? before.batches[i + 1].firstIndex : before.indices.size();
    const size_t end =
        i + 1 < now.batches.size() ? now.batches[i + 1].firstIndex : now.indices.size();
    const size_t wasCount = (wasEnd - wasFirst) / 3, count = (end - first) / 3;
    if (wasCount == count) {
      for (size_t t = 0; t < count; ++t) {
        if (same(wasFirst + 3 * t, first + 3 * t)) continue;
        mark(before, wasFirst + 3 * t);
        mark(now, first + 3 * t);
      }
      continue;
    }
    // Shapes came or went: what is alike at either end of the batch stays, and the rest between
    // is marked as it was and as it is.
    const size_t shorter = std::min(wasCount, count);
    size_t head = 0, tail = 0;
    while (head < shorter && same(wasFirst + 3 * head, first + 3 * head)) ++head;
    while (head + tail < shorter &&
           same(wasFirst + 3 * (wasCount - 1 - tail), first + 3 * (count - 1 - tail))) {
      ++tail;
    }
    for (size_t t = head; t + tail < wasCount; ++t) mark(before, wasFirst + 3 * t);
    for (size_t t = head; t + tail < count; ++t) mark(now, first + 3 * t);
  }
  return grid.Rectangles();
}

void JoinToFewest(std::vector<Rect>& rects, size_t most) {
  const auto area = [](const Rect& rect) { return rect.Width() * rect.Height(); };
  const auto joint = [](const Rect& a, const Rect& b) {
    return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
  };
  while (rects.size() > std::max<size_t>(most, 1)) {
    size_t keep = 0, join = 1;
    float fewest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const float beyond = area(joint(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (beyond < fewest) std::tie(fewest, keep, join) = std::tuple(beyond, i, j);
      }
    }
    rects[keep] = joint(rects[keep], rects[join]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(join));
  }
}

}  // namespace engine
