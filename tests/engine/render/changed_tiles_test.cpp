#include "engine/render/changed_tiles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Squares of plain colour in one batch, over a window of 320×320 pixels.
struct Squares {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 4);
  DrawList list;

  Squares() { list.batches.push_back({texture, {{0, 0}, {320, 320}}, 0}); }

  void Add(Rect square, uint32_t color = 0xffffffff) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : {square.min, Vec2(square.max.x, square.min.y),
                              Vec2(square.min.x, square.max.y), square.max}) {
      list.vertices.push_back({corner, {0, 0}, color});
    }
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
  }
};

constexpr glm::ivec2 kWindow{320, 320};

TEST(ChangedTiles, OnlyTheTilesUnderWhatChangedBeforeAndNow) {
  Squares squares;
  squares.Add({{0, 0}, {320, 320}});
  squares.Add({{100, 100}, {110, 110}}, 0x80ff0000);
  DrawnFrame before;
  before.Keep(squares.list);
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow), std::vector<Rect>());

  // It moves right by a tile of 16 pixels: the tiles under it before and now, a pixel's margin
  // included, and nothing of the square below it.
  for (Vertex& vertex : std::span(squares.list.vertices).last(4)) vertex.position.x += 16;
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow),
            (std::vector<Rect>{{{96, 96}, {128, 112}}}));
  // A change of colour alone counts, and tiles in a column join.
  squares.list.vertices = before.vertices;
  squares.list.vertices[7].color = 0x80ff0001;
  squares.list.vertices[4].position.y = 40;
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow),
            (std::vector<Rect>{{{96, 32}, {112, 112}}}));
  // A shape that comes, or goes, marks its own tiles only.
  squares.list.vertices = before.vertices;
  squares.Add({{200, 200}, {210, 210}});
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow),
            (std::vector<Rect>{{{192, 192}, {224, 224}}}));
  DrawnFrame more;
  more.Keep(squares.list);
  squares.list.vertices.resize(8);
  squares.list.indices.resize(12);
  EXPECT_EQ(ChangedTiles(more, squares.list, kWindow),
            (std::vector<Rect>{{{192, 192}, {224, 224}}}));
}

TEST(ChangedTiles, FramesOfOtherBatchesOrBackgroundsAreNotCompared) {
  Squares squares;
  squares.Add({{0, 0}, {10, 10}});
  DrawnFrame before;
  before.Keep(squares.list);
  DrawList other = squares.list;
  other.background = Color::Hex(0x102030);
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
  other = squares.list;
  other.batches[0].clip.max.x = 200;
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
  other = squares.list;
  other.batches[0].texture = std::make_shared<Texture>(4, 4);
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
  other = squares.list;
  other.batches.push_back({squares.texture, {{0, 0}, {100, 100}}, other.indices.size()});
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
}

TEST(ChangedTiles, RectanglesJoinWhereTheyAddTheFewestPixels) {
  const Rect left{{0, 0}, {16, 16}}, nextToIt{{16, 0}, {32, 16}}, below{{0, 32}, {16, 48}},
      far{{300, 300}, {316, 316}};
  // Those that touch join first, with nothing added; then the nearer of the rest.
  std::vector<Rect> rects{far, left, below, nextToIt};
  JoinToFewest(rects, 3);
  EXPECT_EQ(rects, (std::vector<Rect>{far, {{0, 0}, {32, 16}}, below}));
  JoinToFewest(rects, 2);
  EXPECT_EQ(rects, (std::vector<Rect>{far, {{0, 0}, {32, 48}}}));
  JoinToFewest(rects, 2);
  EXPECT_EQ(rects.size(), 2u);
  JoinToFewest(rects, 0);
  EXPECT_EQ(rects, (std::vector<Rect>{{{0, 0}, {316, 316}}}));
}

}  // namespace
}  // namespace engine
