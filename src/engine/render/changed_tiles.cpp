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

  /// Marks the tiles under the bounds of the triangle within its batch's `clip`, a pixel wider all
  /// round for rounding, but those inside any of `hidden`, which are tiles from the first to
  /// before the last.
  void Mark(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& clip,
            std::span<const std::pair<glm::ivec2, glm::ivec2>> hidden) {
    const Vec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)) - 1.f,
                              glm::round(clip.min));
    const Vec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)) + 1.f,
                               glm::round(clip.max));
    // Checked before anything becomes an int, which a position that is not a number, or one far
    // off, has none of. A triangle with such a corner paints nothing.
    if (!(low.x <= high.x && low.y <= high.y)) return;
    if (high.x < 0 || high.y < 0 || low.x > size_.x || low.y > size_.y) return;
    const Vec2 last(tiles_ - 1);
    const glm::ivec2 from(glm::min(glm::floor(glm::max(low, 0.f) / float(kTileSide)), last));
    const glm::ivec2 to(glm::min(glm::floor(glm::max(high, 0.f) / float(kTileSide)), last));
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const auto inside = [&](const auto& tiles) {
          const auto& [first, end] = tiles;
          return first.x <= x && x < end.x && first.y <= y && y < end.y;
        };
        if (!std::ranges::any_of(hidden, inside)) marked_[y * tiles_.x + x] = true;
      }
    }
  }

  /// Runs of marked tiles along each row; a run as wide as one in the row below lengthens it.
  /// When that makes more than `kMostChangedAreas`, squares of 2×2 tiles are taken as one, then of
  /// 4×4, up to squares of `kLargestSquare` tiles a side.
  std::vector<Rect> Rectangles() const {
    std::vector<Rect> rects = Rectangles(1);
    for (int side = 2; rects.size() > kMostChangedAreas && side <= kLargestSquare; side *= 2) {
      rects = Rectangles(side);
    }
    return rects;
  }

 private:
  /// A square of 4×4 tiles is one of the rasteriser's own: larger ones redraw more than they save.
  static constexpr int kLargestSquare = 4;

  /// As above, in squares of `side`×`side` tiles, each marked when any of its tiles is.
  std::vector<Rect> Rectangles(int side) const {
    const glm::ivec2 squares = (tiles_ + side - 1) / side;
    const auto marked = [&](int x, int y) {
      for (int ty = y * side; ty < std::min((y + 1) * side, tiles_.y); ++ty) {
        for (int tx = x * side; tx < std::min((x + 1) * side, tiles_.x); ++tx) {
          if (Marked(tx, ty)) return true;
        }
      }
      return false;
    };
    std::vector<Rect> rects;
    // Those that reach the top of the row below.
    std::vector<size_t> open, nowOpen;
    for (int y = 0; y < squares.y; ++y) {
      nowOpen.clear();
      for (int x = 0; x < squares.x;) {
        if (!marked(x, y)) {
          ++x;
          continue;
        }
        const int first = x;
        while (x < squares.x && marked(x, y)) ++x;
        const Rect run = Pixels(glm::ivec2(first, y) * side, glm::ivec2(x, y + 1) * side);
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

  bool Marked(int x, int y) const { return marked_[y * tiles_.x + x]; }
  Rect Pixels(glm::ivec2 from, glm::ivec2 to) const {
    return {Vec2(from * kTileSide), Vec2(glm::min(to * kTileSide, size_))};
  }

  glm::ivec2 size_;
  glm::ivec2 tiles_;
  std::vector<bool> marked_;
};

/// Tiles from the first to before the last.
using Tiles = std::pair<glm::ivec2, glm::ivec2>;

/// The frame before beside the frame now, batch by batch and triangle by triangle.
class Comparison {
 public:
  Comparison(const DrawnFrame& before, const DrawList& now, glm::ivec2 size)
      : before_(before), now_(now), grid_(size) {
    // Batches are paired in order when there are as many as before. Otherwise, as rows come into
    // a list and leave it, those alike at either end are paired, and those between came or went.
    const size_t wasBatches = before.batches.size(), batches = now.batches.size();
    head_ = std::min(wasBatches, batches);
    if (wasBatches == batches) return;
    const size_t fewer = head_;
    head_ = 0;
    while (head_ < fewer && Alike(head_, head_)) ++head_;
    while (head_ + tail_ < fewer && Alike(wasBatches - 1 - tail_, batches - 1 - tail_)) ++tail_;
  }

  /// Keeps, for each of `covers` whose triangles are as they were, the tiles wholly inside it.
  void FindHiding(std::span<const Cover> covers) {
    for (const Cover& cover : covers) {
      const auto after = std::ranges::upper_bound(now_.batches, cover.firstIndex, std::less(),
                                                  &DrawList::Batch::firstIndex);
      const auto i = static_cast<size_t>(after - now_.batches.begin()) - 1;
      const auto was = Paired(i);
      if (!was) continue;
      const size_t wasFirst = before_.batches[*was].firstIndex, first = now_.batches[i].firstIndex;
      // Only where the batch has as many triangles as before, in the same clip, is it known where
      // the cover was.
      if (End(before_, *was) - wasFirst != End(now_, i) - first ||
          !(before_.batches[*was].clip == now_.batches[i].clip)) {
        continue;
      }
      bool stayed = true;
      for (size_t index = cover.firstIndex; stayed && index < cover.endIndex; index += 3) {
        stayed = SameTriangle(wasFirst + (index - first), index);
      }
      const glm::ivec2 from(glm::ceil(cover.pixels.min / float(kTileSide)));
      const glm::ivec2 to(glm::floor(cover.pixels.max / float(kTileSide)));
      if (stayed && from.x < to.x && from.y < to.y) hiding_.push_back({i, {from, to}});
    }
  }

  /// Marks what changed; false when the frames cannot be compared.
  bool Mark() {
    const size_t wasBatches = before_.batches.size(), batches = now_.batches.size();
    // Those that came or went, each before the batches paired after them.
    HiddenAfter(batches - tail_ - 1);
    for (size_t was = head_; was + tail_ < wasBatches; ++was) MarkAll(before_, was);
    for (size_t i = head_; i + tail_ < batches; ++i) {
      HiddenAfter(i);
      MarkAll(now_, i);
    }
    for (size_t i = 0; i < batches; ++i) {
      const auto was = Paired(i);
      if (!was) continue;
      if (before_.batches[*was].texture != now_.batches[i].texture.get()) return false;
      HiddenAfter(i);
      MarkPair(*was, i);
    }
    return true;
  }

  std::vector<Rect> Rectangles() const { return grid_.Rectangles(); }

 private:
  template <typename Frame>
  static size_t End(const Frame& frame, size_t i) {
    return i + 1 < frame.batches.size() ? frame.batches[i + 1].firstIndex : frame.indices.size();
  }
  template <typename Frame>
  static const Vertex& At(const Frame& frame, size_t index) {
    return frame.vertices[frame.indices[index]];
  }

  bool Alike(size_t was, size_t is) const {
    return before_.batches[was].texture == now_.batches[is].texture.get() &&
           before_.batches[was].clip == now_.batches[is].clip;
  }
  /// The batch before that the batch now at `i` is paired with, if any.
  std::optional<size_t> Paired(size_t i) const {
    if (i < head_) return i;
    if (i + tail_ >= now_.batches.size()) return i + before_.batches.size() - now_.batches.size();
    return std::nullopt;
  }
  bool SameTriangle(size_t was, size_t is) const {
    return Same(At(before_, was), At(now_, is)) && Same(At(before_, was + 1), At(now_, is + 1)) &&
           Same(At(before_, was + 2), At(now_, is + 2));
  }

  /// Takes as hidden what batches after the one now at `i` paint over.
  void HiddenAfter(size_t i) {
    hidden_.clear();
    for (const auto& [by, tiles] : hiding_) {
      if (by > i) hidden_.push_back(tiles);
    }
  }
  template <typename Frame>
  void MarkOne(const Frame& frame, size_t index, const Rect& clip) {
    grid_.Mark(At(frame, index), At(frame, index + 1), At(frame, index + 2), clip, hidden_);
  }
  template <typename Frame>
  void MarkAll(const Frame& frame, size_t i) {
    for (size_t index = frame.batches[i].firstIndex; index + 2 < End(frame, i); index += 3) {
      MarkOne(frame, index, frame.batches[i].clip);
    }
  }

  void MarkPair(size_t wasBatch, size_t batch) {
    const DrawnFrame::Batch& was = before_.batches[wasBatch];
    const DrawList::Batch& is = now_.batches[batch];
    // A clip that moved, as a list's rows do when it scrolls, changes all that it showed and shows.
    if (!(was.clip == is.clip)) {
      MarkAll(before_, wasBatch);
      MarkAll(now_, batch);
      return;
    }
    const size_t wasFirst = was.firstIndex, first = is.firstIndex;
    const size_t wasCount = (End(before_, wasBatch) - wasFirst) / 3;
    const size_t count = (End(now_, batch) - first) / 3;
    const auto markBoth = [&](size_t wasTriangle, size_t triangle) {
      MarkOne(before_, wasFirst + 3 * wasTriangle, was.clip);
      MarkOne(now_, first + 3 * triangle, is.clip);
    };
    if (wasCount == count) {
      for (size_t t = 0; t < count; ++t) {
        if (!SameTriangle(wasFirst + 3 * t, first + 3 * t)) markBoth(t, t);
      }
      return;
    }
    // Shapes came or went: what is alike at either end of the batch stays, and the rest between
    // is marked as it was and as it is.
    const size_t shorter = std::min(wasCount, count);
    size_t head = 0, tail = 0;
    while (head < shorter && SameTriangle(wasFirst + 3 * head, first + 3 * head)) ++head;
    while (head + tail < shorter &&
           SameTriangle(wasFirst + 3 * (wasCount - 1 - tail), first + 3 * (count - 1 - tail))) {
      ++tail;
    }
    for (size_t t = head; t + tail < wasCount; ++t) MarkOne(before_, wasFirst + 3 * t, was.clip);
    for (size_t t = head; t + tail < count; ++t) MarkOne(now_, first + 3 * t, is.clip);
  }

  const DrawnFrame& before_;
  const DrawList& now_;
  TileGrid grid_;
  /// Batches alike at the start and at the end of both frames.
  size_t head_ = 0, tail_ = 0;
  /// The tiles that each cover that stayed hides, by the batch that paints it.
  std::vector<std::pair<size_t, Tiles>> hiding_;
  std::vector<Tiles> hidden_;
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

size_t BatchesAsBefore(const DrawnFrame& before, const DrawList& now) {
  if (!(before.background == now.background)) return 0;
  const size_t fewer = std::min(before.batches.size(), now.batches.size());
  for (size_t i = 0; i < fewer; ++i) {
    const DrawnFrame::Batch& was = before.batches[i];
    const DrawList::Batch& is = now.batches[i];
    const size_t wasEnd =
        i + 1 < before.batches.size() ? before.batches[i + 1].firstIndex : before.indices.size();
    const size_t end =
        i + 1 < now.batches.size() ? now.batches[i + 1].firstIndex : now.indices.size();
    if (was.texture != is.texture.get() || !(was.clip == is.clip) ||
        wasEnd - was.firstIndex != end - is.firstIndex) {
      return i;
    }
    for (size_t k = 0; k < end - is.firstIndex; ++k) {
      if (!Same(before.vertices[before.indices[was.firstIndex + k]],
                now.vertices[now.indices[is.firstIndex + k]])) {
        return i;
      }
    }
  }
  return fewer;
}

std::optional<std::vector<Rect>> ChangedTiles(const DrawnFrame& before, const DrawList& now,
                                              glm::ivec2 size, std::span<const Cover> covers) {
  if (!(before.background == now.background)) return std::nullopt;
  Comparison comparison(before, now, size);
  comparison.FindHiding(covers);
  if (!comparison.Mark()) return std::nullopt;
  return comparison.Rectangles();
}

}  // namespace engine
