#include "engine/render/frame_planner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{320, 320};
constexpr Color kBackground = Color::Hex(0x204060);

/// A still picture over the window, and in a batch of its own a square of plain colour.
struct Scene {
  std::shared_ptr<Texture> picture = std::make_shared<Texture>(4, 4);
  std::shared_ptr<Texture> atlas = std::make_shared<Texture>(4, 4);
  DrawList list;

  Scene() {
    Fill(*picture, 0, 4, 0xff808080);
    Fill(*atlas, 0, 4, 0xffffffff);
  }

  static void Fill(Texture& texture, int top, int bottom, uint32_t pixel) {
    Bitmap& bitmap = texture.Edit(top, bottom);
    std::fill(bitmap.Row(top), bitmap.Row(bottom), pixel);
  }

  /// The frame with the square at `x`.
  const DrawList& At(float x) {
    list.Reset(kBackground);
    list.batches.push_back({picture, {{0, 0}, {320, 320}}, 0});
    Add({{0, 0}, {320, 320}}, 0xffffffff);
    list.batches.push_back({atlas, {{0, 0}, {320, 320}}, list.indices.size()});
    Add({{x, 100}, {x + 20, 120}}, 0x80ff0000);
    return list;
  }

  void Add(Rect quad, uint32_t color) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner :
         {quad.min, Vec2(quad.max.x, quad.min.y), Vec2(quad.min.x, quad.max.y), quad.max}) {
      list.vertices.push_back({corner, {0.5f, 0.5f}, color});
    }
    for (const uint32_t index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
  }
};

/// A pass as the plan orders it: its target and load action, what it copies from, how many draws
/// it holds, and the colours that it clears areas to.
struct PassSeen {
  DrawTarget target;
  LoadAction load;
  std::vector<DrawTarget> blitsFrom;
  size_t draws = 0;
  std::vector<Color> clears;

  bool operator==(const PassSeen&) const = default;
  friend void PrintTo(const PassSeen& pass, std::ostream* out) {
    *out << "{" << int(pass.target) << ", " << int(pass.load) << ", from";
    for (const DrawTarget from : pass.blitsFrom) *out << " " << int(from);
    *out << ", " << pass.draws << " draws, clears";
    for (const Color& color : pass.clears)
      *out << " " << color.r << "," << color.g << "," << color.b;
    *out << "}";
  }
};

std::vector<PassSeen> Passes(const FramePlan& plan) {
  std::vector<PassSeen> passes;
  for (const FrameStep& step : plan.steps) {
    if (const auto* pass = std::get_if<RenderPass>(&step)) {
      passes.push_back({pass->target, pass->load});
    } else if (const auto* blit = std::get_if<Blit>(&step)) {
      passes.back().blitsFrom.push_back(blit->from);
    } else if (std::holds_alternative<DrawCommand>(step)) {
      ++passes.back().draws;
    } else if (const auto* clear = std::get_if<ClearArea>(&step)) {
      passes.back().clears.push_back(clear->color);
    }
  }
  return passes;
}

/// Where the first step of each kind lies in the plan; the plan's length when it has none.
template <typename Step>
size_t First(const FramePlan& plan) {
  return std::ranges::find_if(
             plan.steps, [](const FrameStep& step) { return std::holds_alternative<Step>(step); }) -
         plan.steps.begin();
}

TEST(FramePlanner, TheStrategyFollowsTheRuleForReusingTheRetainedFrame) {
  struct Case {
    FrameFacts facts;
    FrameStrategy strategy;
  };
  const Case cases[] = {
      {{.sentPixels = true, .comparable = true, .retainedHoldsLast = true}, FrameStrategy::Whole},
      {{.comparable = false, .retainedHoldsLast = true}, FrameStrategy::Whole},
      {{.comparable = true, .retainedHoldsLast = false, .settled = true},
       FrameStrategy::WholeRetained},
      {{.comparable = true, .retainedHoldsLast = true}, FrameStrategy::Damage},
      {{.comparable = true, .retainedHoldsLast = true, .baseHolds = true, .settled = true},
       FrameStrategy::Damage},
      {{.comparable = true, .retainedHoldsLast = true, .settled = true},
       FrameStrategy::BaseThenDamage},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ChooseStrategy(each.facts), each.strategy)
        << each.facts.sentPixels << each.facts.comparable << each.facts.retainedHoldsLast
        << each.facts.baseHolds << each.facts.settled;
  }
}

TEST(FramePlanner, AFramesPassesComeInOrderAndItsUploadsBeforeAnyDraw) {
  Scene scene;
  FramePlanner planner;
  FramePlan plan;
  const auto frame = [&](float x, glm::ivec2 window = kWindow, glm::ivec2 size = kWindow) {
    planner.Plan(scene.At(x), (window - size) / 2, size, window, plan);
    return Passes(plan);
  };
  using enum DrawTarget;
  using enum LoadAction;

  // The first frame sends its textures and is drawn whole into the window, after its uploads.
  EXPECT_EQ(frame(0), (std::vector<PassSeen>{{Window, Clear, {}, 2}}));
  EXPECT_EQ(planner.LastStrategy(), FrameStrategy::Whole);
  EXPECT_LT(First<TextureUpdate>(plan), First<RenderPass>(plan));
  EXPECT_LT(First<SendVertices>(plan), First<RenderPass>(plan));
  EXPECT_EQ(std::ranges::count_if(
                plan.steps,
                [](const FrameStep& step) { return std::holds_alternative<TextureUpdate>(step); }),
            2);
  // The next is drawn whole into the retained frame, which is then copied into the window.
  EXPECT_EQ(frame(10),
            (std::vector<PassSeen>{{Retained, Clear, {}, 2}, {Window, Load, {Retained}}}));
  EXPECT_EQ(First<TextureUpdate>(plan), plan.steps.size());
  // Then only its damage is drawn, cleared to the background first, until the picture beneath
  // settles.
  for (int i = 2; i < FramePlanner::kSettledFrames; ++i) {
    EXPECT_EQ(
        frame(10.f + 10 * static_cast<float>((i + 1) % 2)),
        (std::vector<PassSeen>{{Retained, Load, {}, 2, {kBackground}}, {Window, Load, {Retained}}}))
        << i;
  }
  // Settled, the picture goes into the base first, which the retained frame then copies where it
  // changed.
  EXPECT_EQ(frame(20),
            (std::vector<PassSeen>{
                {Base, Clear, {}, 1}, {Retained, Load, {Base}, 1}, {Window, Load, {Retained}}}));
  EXPECT_EQ(planner.LastStrategy(), FrameStrategy::BaseThenDamage);
  EXPECT_EQ(frame(10),
            (std::vector<PassSeen>{{Retained, Load, {Base}, 1}, {Window, Load, {Retained}}}));
  // A window larger than the screen is cleared black around the copy.
  EXPECT_EQ(frame(20, kWindow + glm::ivec2(2, 0)),
            (std::vector<PassSeen>{{Retained, Load, {Base}, 1}, {Window, Clear, {Retained}}}));
  // New rows of the picture are sent first, and the frame drawn whole again.
  Scene::Fill(*scene.picture, 1, 2, 0xff000000);
  EXPECT_EQ(frame(10), (std::vector<PassSeen>{{Window, Clear, {}, 2}}));
  EXPECT_LT(First<TextureUpdate>(plan), First<RenderPass>(plan));
  // Drawn whole into a larger window, it is cleared black and its screen to the background.
  Scene::Fill(*scene.picture, 1, 2, 0xff404040);
  EXPECT_EQ(frame(10, kWindow + glm::ivec2(2, 0)),
            (std::vector<PassSeen>{{Window, Clear, {}, 2, {kBackground}}}));
}

TEST(FramePlanner, AScreenOfAnotherSizeDropsTheBase) {
  Scene scene;
  FramePlanner planner;
  FramePlan plan;
  const auto frame = [&](float x, glm::ivec2 size) {
    planner.Plan(scene.At(x), glm::ivec2(0), size, size, plan);
    return Passes(plan);
  };
  using enum DrawTarget;
  using enum LoadAction;
  for (int i = 0; i <= FramePlanner::kSettledFrames; ++i) frame(10.f + 10 * float(i % 2), kWindow);
  ASSERT_EQ(planner.LastStrategy(), FrameStrategy::BaseThenDamage);

  // The retained frame is drawn whole at the new size, and the base, which holds the old, is drawn
  // anew in the frame after.
  const glm::ivec2 smaller = kWindow - glm::ivec2(20);
  EXPECT_EQ(frame(10, smaller),
            (std::vector<PassSeen>{{Retained, Clear, {}, 2}, {Window, Load, {Retained}}}));
  EXPECT_EQ(frame(20, smaller),
            (std::vector<PassSeen>{
                {Base, Clear, {}, 1}, {Retained, Load, {Base}, 1}, {Window, Load, {Retained}}}));
}

/// `low` to `high` of a target `height` pixels high as one stored top first finds them.
std::pair<glm::ivec2, glm::ivec2> TurnedOver(glm::ivec2 low, glm::ivec2 high, int height) {
  return {{low.x, height - high.y}, {high.x, height - low.y}};
}

TEST(FramePlanner, AWindowStoredTopFirstHasItsScreenKeptTurnedOverAndShownTurnedBack) {
  // Each planner with a scene of its own, since a texture's rows count as sent once planned.
  Scene uprightScene, topFirstScene;
  FramePlanner upright, topFirst(true);
  FramePlan uprightPlan, topFirstPlan;
  const glm::ivec2 window = kWindow + glm::ivec2(0, 40), corner(0, 20);
  std::vector<FrameStrategy> strategies;
  for (int i = 0; i <= FramePlanner::kSettledFrames; ++i) {
    const float x = i == 0 ? 0.f : 10.f * float(1 + i % 2);
    upright.Plan(uprightScene.At(x), corner, kWindow, window, uprightPlan);
    topFirst.Plan(topFirstScene.At(x), corner, kWindow, window, topFirstPlan);
    strategies.push_back(topFirst.LastStrategy());
    ASSERT_EQ(uprightPlan.steps.size(), topFirstPlan.steps.size()) << i;

    // The retained frame and the base are drawn turned over, the window as it is; the copy into
    // the window turns the screen back.
    bool turned = false;
    for (size_t s = 0; s < uprightPlan.steps.size(); ++s) {
      const FrameStep& was = uprightPlan.steps[s];
      const FrameStep& step = topFirstPlan.steps[s];
      if (const auto* pass = std::get_if<RenderPass>(&step)) {
        turned = pass->target != DrawTarget::Window;
        RenderPass expected = std::get<RenderPass>(was);
        expected.flipped = turned;
        EXPECT_EQ(*pass, expected) << i << " " << s;
      } else if (const auto* clear = std::get_if<ClearArea>(&step); clear && turned) {
        ClearArea expected = std::get<ClearArea>(was);
        std::tie(expected.low, expected.high) = TurnedOver(expected.low, expected.high, kWindow.y);
        EXPECT_EQ(*clear, expected) << i << " " << s;
      } else if (const auto* draw = std::get_if<DrawCommand>(&step); draw && turned) {
        DrawCommand expected = std::get<DrawCommand>(was);
        std::tie(expected.scissorLow, expected.scissorHigh) =
            TurnedOver(expected.scissorLow, expected.scissorHigh, kWindow.y);
        EXPECT_EQ(*draw, expected) << i << " " << s;
      } else if (const auto* blit = std::get_if<Blit>(&step)) {
        Blit expected = std::get<Blit>(was);
        if (turned) {
          std::tie(expected.fromLow, expected.fromHigh) =
              TurnedOver(expected.fromLow, expected.fromHigh, kWindow.y);
          std::tie(expected.toLow, expected.toHigh) =
              TurnedOver(expected.toLow, expected.toHigh, kWindow.y);
        } else {
          std::swap(expected.toLow.y, expected.toHigh.y);
        }
        EXPECT_EQ(*blit, expected) << i << " " << s;
      } else {
        EXPECT_EQ(step, was) << i << " " << s;
      }
    }
  }
  using enum FrameStrategy;
  EXPECT_EQ(std::ranges::count(strategies, Whole), 1);
  EXPECT_EQ(std::ranges::count(strategies, WholeRetained), 1);
  EXPECT_EQ(std::ranges::count(strategies, Damage), FramePlanner::kSettledFrames - 2);
  EXPECT_EQ(strategies.back(), BaseThenDamage);
}

}  // namespace
}  // namespace engine
