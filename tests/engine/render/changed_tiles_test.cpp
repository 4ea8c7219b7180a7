#include "engine/render/changed_tiles.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(ChangedTiles, FramesOfOtherTexturesOrBackgroundsAreNotCompared) {
  Squares squares;
  squares.Add({{0, 0}, {10, 10}});
  DrawnFrame before;
  before.Keep(squares.list);
  DrawList other = squares.list;
  other.background = Color::Hex(0x102030);
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
  other = squares.list;
  other.batches[0].texture = std::make_shared<Texture>(4, 4);
  EXPECT_EQ(ChangedTiles(before, other, kWindow), std::nullopt);
}

TEST(ChangedTiles, RowsThatScrollOrComeAndGoChangeWhatTheyPaintWithinTheirClips) {
  Squares squares;
  squares.Add({{100, 100}, {110, 110}});
  // A row of a list: a square in a clip of its own.
  squares.list.batches.push_back({squares.texture, {{0, 0}, {320, 200}}, 6});
  squares.Add({{150, 150}, {170, 170}});
  DrawnFrame before;
  before.Keep(squares.list);

  // The clip moves and cuts the row: what it painted before and paints now, within each clip.
  DrawList moved = squares.list;
  moved.batches[1].clip.max.y = 160;
  EXPECT_EQ(ChangedTiles(before, moved, kWindow), (std::vector<Rect>{{{144, 144}, {176, 176}}}));
  // Nothing of the row is seen through a clip that has left it.
  moved.batches[1].clip = {{0, 0}, {320, 100}};
  EXPECT_EQ(ChangedTiles(before, moved, kWindow), (std::vector<Rect>{{{144, 144}, {176, 176}}}));

  // A row comes between the two: its own tiles only, and the batches either side are compared.
  DrawList more = squares.list;
  more.batches = {squares.list.batches[0],
                  {squares.texture, {{0, 0}, {320, 320}}, 6},
                  {squares.texture, squares.list.batches[1].clip, 12}};
  more.indices.resize(6);
  const auto first = static_cast<uint32_t>(more.vertices.size());
  for (const Vec2 corner : {Vec2(20, 20), Vec2(30, 20), Vec2(20, 30), Vec2(30, 30)}) {
    more.vertices.push_back({corner, {0, 0}, 0xffffffff});
  }
  for (const uint32_t index : {0, 1, 2, 1, 3, 2}) more.indices.push_back(first + index);
  more.indices.insert(more.indices.end(), squares.list.indices.begin() + 6,
                      squares.list.indices.end());
  EXPECT_EQ(ChangedTiles(before, more, kWindow), (std::vector<Rect>{{{16, 16}, {32, 32}}}));
  // And it goes again.
  DrawnFrame three;
  three.Keep(more);
  EXPECT_EQ(ChangedTiles(three, squares.list, kWindow), (std::vector<Rect>{{{16, 16}, {32, 32}}}));
}

TEST(ChangedTiles, WhatChangesBeneathAnOpaqueShapeThatStayedIsNotSeen) {
  Squares squares;
  squares.list.white = {squares.texture, {{0, 0}, {0, 0}}};
  squares.Add({{100, 100}, {110, 110}}, 0x80ff0000);
  // A panel drawn later, over the square.
  squares.list.batches.push_back({squares.texture, {{0, 0}, {320, 320}}, 6});
  squares.Add({{64, 64}, {192, 192}});
  const auto covers = [](const DrawList& list) {
    std::vector<DrawRun> runs;
    CutBatchIntoRuns(list, 1, [](const Texture&) { return false; }, runs);
    std::vector<Cover> found;
    FindCovers(list, 1, runs, 100, found);
    return found;
  };
  DrawnFrame before;
  before.Keep(squares.list);

  for (Vertex& vertex : std::span(squares.list.vertices).first(4)) vertex.position.x += 16;
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow, covers(squares.list)), std::vector<Rect>());
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow),
            (std::vector<Rect>{{{96, 96}, {128, 112}}}));
  // A panel that moved hides nothing: it changed all that it covered before and covers now.
  for (Vertex& vertex : std::span(squares.list.vertices).last(4)) vertex.position.x += 16;
  EXPECT_EQ(ChangedTiles(before, squares.list, kWindow, covers(squares.list)),
            (std::vector<Rect>{{{48, 48}, {224, 208}}}));
}

TEST(ChangedTiles, AShapeWhosePositionsAreNotNumbersChangesOnlyWhereItWas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // All its corners, the first one, or the last one.
  for (const std::pair<size_t, size_t> corners : {std::pair(0, 4), {0, 1}, {3, 4}}) {
    Squares squares;
    squares.Add({{100, 100}, {110, 110}});
    DrawnFrame before;
    before.Keep(squares.list);
    for (size_t i = corners.first; i < corners.second; ++i) {
      squares.list.vertices[i].position = {nan, nan};
    }
    EXPECT_EQ(ChangedTiles(before, squares.list, kWindow),
              (std::vector<Rect>{{{96, 96}, {112, 112}}}))
        << corners.first << " to " << corners.second;
  }
}

TEST(ChangedTiles, ManyScatteredChangesMakeFewRectanglesThatNeverOverlap) {
  Squares squares;
  std::vector<Rect> moved;
  for (int y = 8; y < 320; y += 48) {
    for (int x = 8; x < 320; x += 48) moved.push_back({{float(x), float(y)}, {x + 4.f, y + 4.f}});
  }
  for (const Rect& square : moved) squares.Add(square);
  DrawnFrame before;
  before.Keep(squares.list);
  for (Vertex& vertex : squares.list.vertices) vertex.position += Vec2(1, 0);

  const auto rects = ChangedTiles(before, squares.list, kWindow).value();
  EXPECT_LE(rects.size(), kMostChangedAreas);
  for (const Rect& square : moved) {
    EXPECT_TRUE(std::ranges::any_of(
        rects,
        [&](const Rect& rect) { return rect.Intersection(square.Grown(2)) == square.Grown(2); }))
        << square.min.x << "," << square.min.y;
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_TRUE(rects[i].Intersection(rects[j]).Empty());
  }
}

}  // namespace
}  // namespace engine
