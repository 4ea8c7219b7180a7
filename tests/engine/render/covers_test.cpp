#include "engine/render/covers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xff204080, kHalf = 0x80102040;

/// A batch of four-cornered shapes in plain colour, each as two triangles.
struct Shapes {
  std::shared_ptr<Texture> atlas = std::make_shared<Texture>(8, 8);
  DrawList list;

  explicit Shapes(Rect clip = {{0, 0}, {1000, 1000}}) {
    list.white = {atlas, {{0.25f, 0.25f}, {0.25f, 0.25f}}};
    list.batches.push_back({atlas, clip, 0});
  }

  /// Corners in the order of `corners`, split by the diagonal from the second to the third.
  void Add(std::array<Vec2, 4> corners, uint32_t color = kOpaque) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : corners) list.vertices.push_back({corner, list.white.uv.min, color});
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
  }
  /// A convex outline as a fan of triangles from its first corner, as shapes are filled.
  void Fan(std::span<const Vec2> outline, uint32_t color = kOpaque) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : outline) list.vertices.push_back({corner, list.white.uv.min, color});
    for (uint32_t i = 1; i + 1 < outline.size(); ++i) {
      for (const uint32_t index : {0u, i, i + 1}) list.indices.push_back(first + index);
    }
  }
  void Box(Rect box, uint32_t color = kOpaque) {
    Add({box.min, {box.max.x, box.min.y}, {box.min.x, box.max.y}, box.max}, color);
  }

  std::vector<Rect> Covers() const {
    std::vector<DrawRun> runs;
    CutBatchIntoRuns(list, 0, [](const Texture&) { return false; }, runs);
    std::vector<Cover> covers;
    FindCovers(list, 0, runs, 100, covers);
    std::vector<Rect> pixels;
    for (const Cover& cover : covers) pixels.push_back(cover.pixels);
    return pixels;
  }
};

TEST(Covers, AnOpaqueUprightRectangleCoversTheWholePixelsInsideItAndItsClip) {
  Shapes shapes({{0, 0}, {300.4f, 1000}});
  shapes.Box({{10.5f, 20}, {200.5f, 80.7f}});
  shapes.Box({{250, 0}, {400, 50}});
  EXPECT_EQ(shapes.Covers(), (std::vector<Rect>{{{11, 20}, {200, 80}}, {{250, 0}, {300, 50}}}));
}

TEST(Covers, NothingSeeThroughTurnedTornOrSmallCovers) {
  const struct {
    const char* what;
    std::array<Vec2, 4> corners;
    uint32_t color;
  } kCases[] = {
      {"see-through", {Vec2(0, 0), {100, 0}, {0, 100}, {100, 100}}, kHalf},
      {"turned", {Vec2(50, 0), {100, 50}, {0, 50}, {50, 100}}, kOpaque},
      // Both triangles along the bottom edge: a bow tie with a gap above.
      {"torn", {Vec2(0, 0), {100, 0}, {0, 100}, {100, 100}}, kOpaque},
      {"smaller than the least", {Vec2(0, 0), {9, 0}, {0, 9}, {9, 9}}, kOpaque},
  };
  for (const auto& [what, corners, color] : kCases) {
    Shapes shapes;
    shapes.Add(corners, color);
    if (std::string_view(what) == "torn") {
      // The second triangle takes the first's bottom edge instead of the far corner.
      shapes.list.indices = {0, 1, 2, 0, 1, 3};
    }
    EXPECT_TRUE(shapes.Covers().empty()) << what;
  }
}

TEST(Covers, AConvexFanCoversTheLargestUprightRectangleInsideIt) {
  // A panel with its corners cut, as a rounded one has: the part between the cuts at the top and
  // bottom is larger than the band between those at the sides.
  Shapes panel;
  const Vec2 cut[] = {{0, 20},    {20, 0},    {180, 0},  {200, 20},
                      {200, 120}, {180, 140}, {20, 140}, {0, 120}};
  panel.Fan(cut);
  EXPECT_EQ(panel.Covers(), (std::vector<Rect>{{{20, 0}, {180, 140}}}));
  // A diamond with a corner at the middle of each side: the square between those.
  Shapes diamond;
  const Vec2 turned[] = {{100, 0},   {150, 50}, {200, 100}, {150, 150},
                         {100, 200}, {50, 150}, {0, 100},   {50, 50}};
  diamond.Fan(turned);
  EXPECT_EQ(diamond.Covers(), (std::vector<Rect>{{{50, 50}, {150, 150}}}));

  const struct {
    const char* what;
    std::vector<Vec2> outline;
    uint32_t color;
  } kNone[] = {
      {"see-through", {cut, cut + 8}, kHalf},
      // An arrow's head: a fan from its tip that turns back on itself.
      {"not convex", {{0, 0}, {200, 0}, {200, 200}, {100, 50}, {0, 200}}, kOpaque},
  };
  for (const auto& [what, outline, color] : kNone) {
    Shapes shapes;
    shapes.Fan(outline, color);
    EXPECT_TRUE(shapes.Covers().empty()) << what;
  }
}

TEST(Covers, WhatCoversNoneOfAClipIsLeftAndTheRestCutAroundIt) {
  const Rect clip{{0, 0}, {100, 100}};
  const struct {
    const char* what;
    std::vector<Rect> covers;
    std::vector<Rect> parts;
  } kCases[] = {
      {"none", {}, {clip}},
      {"beside it", {{{100, 0}, {200, 100}}}, {clip}},
      {"all of it", {{{-10, -10}, {110, 110}}}, {}},
      {"a middle",
       {{{20, 30}, {60, 70}}},
       {{{0, 0}, {100, 30}}, {{0, 70}, {100, 100}}, {{0, 30}, {20, 70}}, {{60, 30}, {100, 70}}}},
      {"the top half, then the bottom", {{{0, 50}, {100, 100}}, {{0, 0}, {100, 50}}}, {}},
      {"a band across", {{{-5, 40}, {105, 60}}}, {{{0, 0}, {100, 40}}, {{0, 60}, {100, 100}}}},
  };
  for (const auto& [what, covers, parts] : kCases) {
    std::vector<Rect> cut;
    UncoveredParts(clip, covers, cut);
    EXPECT_EQ(cut, parts) << what;
    float area = 0;
    for (const Rect& part : cut) area += part.Width() * part.Height();
    float covered = 0;
    for (const Rect& cover : covers) {
      const Rect over = cover.Intersection(clip);
      if (!over.Empty()) covered += over.Width() * over.Height();
    }
    EXPECT_EQ(area + covered, clip.Width() * clip.Height()) << what;
  }
}

}  // namespace
}  // namespace engine
