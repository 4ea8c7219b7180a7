/*
 * Builds a small draw list of squares in two clipped batches and checks which triangles
 * ListOverChanged keeps for a set of changed areas. The expected result is put together from the
 * indices that Add returned, so both the choice of triangles and their order are compared. The
 * same output list and scratch go through three calls, which also shows that nothing of an earlier
 * result remains.
 */
#include "engine/render/changed_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Squares of one colour, in batches, over a window of 320×320 pixels.
struct Squares {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 4);
  DrawList list;

  // Starts at the present end of the indices, so it must be called before the squares that belong
  // to the batch are added.
  void Batch(Rect clip) { list.batches.push_back({texture, clip, list.indices.size()}); }
  /// Its six indices.
  std::vector<uint32_t> Add(Rect square) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : {square.min, Vec2(square.max.x, square.min.y),
                              Vec2(square.min.x, square.max.y), square.max}) {
      list.vertices.push_back({corner, {0, 0}, 0xffffffff});
    }
    std::vector<uint32_t> indices;
    // Two triangles share the diagonal between corners 1 and 2. A second square starts at vertex 4
    // and gives 4, 5, 6, 5, 7, 6.
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) indices.push_back(first + index);
    list.indices.insert(list.indices.end(), indices.begin(), indices.end());
    return indices;
  }
};

std::vector<uint32_t> Joined(std::initializer_list<std::vector<uint32_t>> parts) {
  std::vector<uint32_t> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST(ChangedList, EveryTriangleThatMayPaintAChangedAreaComesOnceClippedToIt) {
  Squares squares;
  squares.list.background = Color::Hex(0x102030);
  squares.Batch({{0, 0}, {320, 320}});
  const auto backdrop = squares.Add({{0, 0}, {320, 320}});
  const auto low = squares.Add({{0, 0}, {40, 40}});
  const auto high = squares.Add({{200, 200}, {240, 240}});
  (void)squares.Add({{100, 100}, {150, 150}});
  // A row of a list, whose clip keeps its large square away from the upper area.
  squares.Batch({{0, 0}, {320, 100}});
  const auto row = squares.Add({{0, 0}, {320, 320}});
  // The last area reaches above the row's clip.
  const std::vector<Rect> changed = {
      {{0, 0}, {32, 32}}, {{208, 208}, {240, 240}}, {{64, 80}, {96, 112}}};

  DrawList partial;
  ChangedListScratch scratch;
  ListOverChanged(squares.list, changed, {320, 320}, 0, partial, scratch);
  // The batches keep their order, and within each the areas are taken in turn. The square at 100
  // to 150 is missing because the third area ends at x = 96, and the row skips the second area,
  // which lies below its clip.
  EXPECT_EQ(partial.indices, Joined({backdrop, low, backdrop, high, backdrop, row, row}));
  const auto clips = [&] {
    std::vector<std::pair<Rect, size_t>> clips;
    for (const auto& batch : partial.batches) {
      EXPECT_EQ(batch.texture, squares.texture);
      clips.emplace_back(batch.clip, batch.firstIndex);
    }
    return clips;
  };
  // The first two areas take two squares each, hence 12 indices apiece, and the third takes the
  // backdrop's 6. The row's batches follow at 30 and 36, the last one cut at y = 100 by its own
  // clip.
  EXPECT_EQ(clips(), (std::vector<std::pair<Rect, size_t>>{{changed[0], 0},
                                                           {changed[1], 12},
                                                           {changed[2], 24},
                                                           {changed[0], 30},
                                                           {{{64, 80}, {96, 100}}, 36}}));
  // The vertices are all carried over, used or not, so the indices keep their original values.
  EXPECT_EQ(partial.vertices.size(), squares.list.vertices.size());
  EXPECT_EQ(partial.background, squares.list.background);

  // Batches that the base holds are not drawn again.
  ListOverChanged(squares.list, changed, {320, 320}, 1, partial, scratch);
  EXPECT_EQ(partial.indices, Joined({row, row}));
  // With the first batch left out, the positions count from the start of the new index list: 0,
  // then 6.
  EXPECT_EQ(clips(),
            (std::vector<std::pair<Rect, size_t>>{{changed[0], 0}, {{{64, 80}, {96, 100}}, 6}}));
  // Nothing changed, nothing drawn.
  ListOverChanged(squares.list, {}, {320, 320}, 0, partial, scratch);
  EXPECT_TRUE(partial.batches.empty() && partial.indices.empty());
}

}  // namespace
}  // namespace engine
