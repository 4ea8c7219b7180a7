#include "engine/render/draw_runs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xff204080, kHalf = 0x80102040, kAdditive = 0x00204080;

/// A batch of quads, each a square of `side` window pixels, drawn from `texture`.
struct Quads {
  std::shared_ptr<Texture> atlas = std::make_shared<Texture>(8, 8);
  DrawList list;

  Quads() {
    list.white = {atlas, {{0.25f, 0.25f}, {0.5f, 0.5f}}};
    list.batches.push_back({atlas, {{0, 0}, {1000, 1000}}, 0});
  }

  /// `uv` at every corner, or a picture's whole region when none.
  void Add(float side, uint32_t color, std::optional<Vec2> uv) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      list.vertices.push_back({corner * side, uv.value_or(corner), color});
    }
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
  }
  void Flat(float side, uint32_t color) { Add(side, color, list.white.uv.min); }
  void Picture(float side, uint32_t color) { Add(side, color, std::nullopt); }

  std::vector<DrawRun> Runs(bool opaqueTexture = false) const {
    std::vector<DrawRun> runs;
    CutBatchIntoRuns(list, 0, [&](const Texture&) { return opaqueTexture; }, runs);
    return runs;
  }
};

TEST(DrawRuns, PlainColourNeedsNoTextureAndOpaqueColourNoBlending) {
  Quads quads;
  quads.Flat(100, kOpaque);
  quads.Flat(100, kHalf);
  quads.Picture(100, kOpaque);
  quads.Flat(100, kAdditive);
  EXPECT_EQ(quads.Runs(), (std::vector<DrawRun>{{0, 6, true, true},
                                                {6, 12, true, false},
                                                {12, 18, false, false},
                                                {18, 24, true, false}}));
}

TEST(DrawRuns, AnOpaquePictureIsDrawnWithoutBlendingUnlessTintedThrough) {
  Quads quads;
  quads.Picture(100, kOpaque);
  quads.Picture(100, kHalf);
  EXPECT_EQ(quads.Runs(true), (std::vector<DrawRun>{{0, 6, false, true}, {6, 12, false, false}}));
  // The same uv is plain white only in the atlas that holds the spot.
  quads.list.white.texture = std::make_shared<Texture>(8, 8);
  quads.list.vertices.clear();
  quads.list.indices.clear();
  quads.Flat(100, kOpaque);
  EXPECT_EQ(quads.Runs(), (std::vector<DrawRun>{{0, 6, false, false}}));
}

TEST(DrawRuns, ARunTooSmallToPayForAChangeOfShaderJoinsTheOneBefore) {
  Quads quads;
  quads.Picture(100, kHalf);
  quads.Flat(10, kOpaque);
  quads.Picture(100, kHalf);
  quads.Flat(100, kOpaque);
  // A small general run cannot be drawn the cheap way, so it stays apart.
  quads.Picture(10, kHalf);
  quads.Flat(100, kOpaque);
  EXPECT_EQ(quads.Runs(), (std::vector<DrawRun>{{0, 18, false, false},
                                                {18, 24, true, true},
                                                {24, 30, false, false},
                                                {30, 36, true, true}}));
}

}  // namespace
}  // namespace engine
