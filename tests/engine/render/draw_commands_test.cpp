#include "engine/render/draw_commands.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xff204080, kHalf = 0x80102040;

/// Quads of plain colour, in batches, over a window of 320×320 pixels.
struct Quads {
  std::shared_ptr<Texture> atlas = std::make_shared<Texture>(8, 8);
  DrawList list;

  Quads() { list.white = {atlas, {{0.25f, 0.25f}, {0.5f, 0.5f}}}; }

  void Batch(Rect clip = {{0, 0}, {320, 320}}) {
    list.batches.push_back({atlas, clip, list.indices.size()});
  }
  void Add(Rect quad, uint32_t color) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner :
         {quad.min, Vec2(quad.max.x, quad.min.y), Vec2(quad.min.x, quad.max.y), quad.max}) {
      list.vertices.push_back({corner, list.white.uv.min, color});
    }
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
  }

  std::vector<DrawCommand> Planned(const Placement& into = {},
                                   size_t batches = std::numeric_limits<size_t>::max()) const {
    ListRuns runs;
    CutIntoRuns(list, [](const Texture&) { return false; }, runs, batches);
    std::vector<DrawCommand> commands;
    PlanScratch scratch;
    PlanDraws(list, runs, into, commands, scratch, batches);
    return commands;
  }
};

/// A translucent quad over the window, then in a batch of its own an opaque panel.
Quads UnderPanel(Rect panel) {
  Quads quads;
  quads.Batch();
  quads.Add({{0, 0}, {320, 320}}, kHalf);
  quads.Batch();
  quads.Add(panel, kOpaque);
  return quads;
}

TEST(DrawCommands, WhatALaterCoverPaintsOverIsNotDrawn) {
  const Quads quads = UnderPanel({{100, 100}, {300, 300}});
  // The translucent quad in the four parts around the panel, then the panel with no blending.
  EXPECT_EQ(quads.Planned(), (std::vector<DrawCommand>{
                                 {0, {0, 0}, {320, 100}, true, true, 0, 6},
                                 {0, {0, 300}, {320, 320}, true, true, 0, 6},
                                 {0, {0, 100}, {100, 300}, true, true, 0, 6},
                                 {0, {300, 100}, {320, 300}, true, true, 0, 6},
                                 {1, {0, 0}, {320, 320}, true, false, 6, 12},
                             }));
  // The base is drawn alone: nothing that the batches after it paint is known to hide it.
  EXPECT_EQ(quads.Planned({}, 1),
            (std::vector<DrawCommand>{{0, {0, 0}, {320, 320}, true, true, 0, 6}}));
  // A panel too small to pay for the draw calls that it would cut hides nothing.
  EXPECT_EQ(UnderPanel({{100, 100}, {200, 200}}).Planned().size(), 2);
}

TEST(DrawCommands, EachPartDrawsOnlyTheRunsThatMayPaintInIt) {
  Quads quads;
  quads.Batch();
  quads.Add({{10, 10}, {50, 50}}, kOpaque);
  quads.Add({{250, 250}, {310, 310}}, kHalf);
  quads.Batch();
  quads.Add({{100, 0}, {220, 320}}, kOpaque);
  EXPECT_EQ(quads.Planned(), (std::vector<DrawCommand>{
                                 {0, {0, 0}, {100, 320}, true, false, 0, 6},
                                 {0, {220, 0}, {320, 320}, true, true, 6, 12},
                                 {1, {0, 0}, {320, 320}, true, false, 12, 18},
                             }));
  // Painted after the run, the same panel in the same batch hides it just as well; painted
  // before, nothing.
  Quads one;
  one.Batch();
  one.Add({{0, 0}, {320, 320}}, kHalf);
  one.Add({{100, 0}, {220, 320}}, kOpaque);
  one.Add({{250, 250}, {310, 310}}, kHalf);
  EXPECT_EQ(one.Planned(), (std::vector<DrawCommand>{
                               {0, {0, 0}, {100, 320}, true, true, 0, 6},
                               {0, {220, 0}, {320, 320}, true, true, 0, 6},
                               {0, {0, 0}, {320, 320}, true, false, 6, 12},
                               {0, {0, 0}, {320, 320}, true, true, 12, 18},
                           }));
}

TEST(DrawCommands, ScissorsAreInTheTargetsOwnPixels) {
  struct Case {
    Placement into;
    glm::ivec2 low, high;
  };
  const Case cases[] = {
      {{}, {10, 20}, {110, 220}},
      // Letterboxed in a wider window.
      {{.corner = {5, 7}}, {15, 27}, {115, 227}},
      // A frame stored top first, for a window stored so: turned upside down.
      {{.flippedHeight = 320}, {10, 100}, {110, 300}},
  };
  Quads quads;
  // The clip is rounded to whole pixels.
  quads.Batch({{10.2f, 19.7f}, {110, 220}});
  quads.Add({{0, 0}, {320, 320}}, kHalf);
  for (const Case& each : cases) {
    EXPECT_EQ(quads.Planned(each.into),
              (std::vector<DrawCommand>{{0, each.low, each.high, true, true, 0, 6}}))
        << each.into.corner.x << ", " << each.into.flippedHeight;
  }
}

}  // namespace
}  // namespace engine
