/*
 * Plays the stage's visual effects frame by frame and checks how each one ends. A test makes an
 * effect from its template, starts it, lets time pass through Loop::Step, and then reads the state
 * of its objects, particle systems or callbacks. Time moves only when a test steps it, so the
 * results don't depend on the speed of the machine.
 */
#include "game/core/pool/mono_object_pool.h"
#include "game/stage/effects/bursts.h"
#include "game/stage/effects/color_transition_anim.h"
#include "game/stage/effects/combo_effects.h"
#include "game/stage/effects/end_anim.h"
#include "game/stage/effects/endless_canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

class StageEffects : public testing::Test {
 protected:
  void TearDown() override { Loop::Shutdown(); }

  // Runs whole frames until the time is reached, so it can overshoot by almost a frame: 0.02 s at
  // 60 fps takes two.
  static void Pass(double seconds, double frame = 1 / 60.0) {
    for (double passed = 0; passed < seconds; passed += frame) Loop::Step(frame);
  }

  Object& root = Object::Create("Root");
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(StageEffects, TheDeathBurstAndTheFinaleEndOnTheirOwn) {
  struct Shown {
    Object* object;
    std::vector<Handle<ParticleSystem>> systems;
  };
  MonoObjectPool<LineStageBoomEffect> booms(Template::Find("pfb_LineStageBoomEffect"), root, 1);
  struct Case {
    const char* name;
    /// Starts the show; its object is hidden once it is over.
    std::function<Shown()> start;
    double notBefore;
  };
  const Case cases[] = {
      {"death burst",
       [&] {
         const auto burst = booms.Allocate();
         burst->PlayEffect({1, 2});
         return Shown{&burst->Owner(), burst->ps};
       },
       0.5},
      {"finale",
       [] {
         const auto finale = Instantiate<EndAnim>("pfb_EndAnim");
         finale->Owner().SetActive(true);
         finale->StartPlay();
         return Shown{&finale->Owner(), finale->psList};
       },
       3.2},
  };
  Pass(0.1);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Shown shown = each.start();
    ASSERT_THAT(shown.systems, testing::Not(testing::IsEmpty()));
    // The show must still be on at its lower bound and be over ten seconds later, so neither an
    // early cut nor an endless loop passes.
    Pass(each.notBefore);
    EXPECT_TRUE(shown.object->ActiveSelf());
    Pass(10);
    EXPECT_FALSE(shown.object->ActiveSelf());
    EXPECT_TRUE(
        std::ranges::none_of(shown.systems, [](const auto& ps) { return ps->IsPlaying(); }));
  }
}

TEST_F(StageEffects, TheLapBannerResetsTheStageOnceAndThenClosesAtAnySpeed) {
  const auto banner = Instantiate<EndlessCanvas>("pfb_EndlessCanvas");
  struct Case {
    float speed;
    double frame;
  };
  for (const auto [speed, frame] :
       {Case{1, 1 / 60.0}, Case{1.4f, 1 / 30.0}, Case{2.2f, 1 / 144.0}, Case{500, 1 / 60.0}}) {
    SCOPED_TRACE(speed);
    // One entry per call, holding whether the banner was open then. A single true therefore proves
    // both that the reset came once and that the banner was still up.
    std::vector<bool> openAtReset;
    banner->PlayAnim([&] { openAtReset.push_back(banner->canvas->Enabled()); }, 1, speed);
    EXPECT_FLOAT_EQ(banner->animator->speed, speed);
    EXPECT_FLOAT_EQ(banner->ps.front()->simulationSpeed, speed);
    // Two seconds at speed 1, scaled, plus two frames of slack. At speed 500 the show lasts 0.004
    // s, less than one frame, and the reset must still come.
    Pass(2 / speed + 2 * frame, frame);
    EXPECT_THAT(openAtReset, testing::ElementsAre(true));
    EXPECT_FALSE(banner->canvas->Enabled() || banner->animator->Enabled());
  }
}

TEST_F(StageEffects, AColourSweepBlendsOnTheWayAndEndsWithOneFullBlend) {
  const auto sweep = Instantiate<ColorTransitionAnim>("pfb_ColorTransitionAnim", &root);
  std::vector<float> blends;
  sweep->changeColorAction = [&](int from, int to, float f) {
    EXPECT_EQ(std::pair(from, to), std::pair(2, 5));
    blends.push_back(f);
  };
  sweep->time = 0.5f;
  sweep->Open();
  EXPECT_FALSE(sweep->sr->Enabled());
  sweep->PlayAnim(2, 5, 1.4f);
  std::vector<bool> shown;
  for (int frame = 0; frame < 4; ++frame) {
    // Steps of 0.2 s against a length of 0.5 s give 0.4 and 0.8, and then 1.2, which is cut to 1.
    // The fourth step adds no blend.
    Loop::Step(0.2);
    shown.push_back(sweep->sr->Enabled());
  }
  EXPECT_THAT(blends, testing::Pointwise(testing::FloatNear(1e-5f), {0.4f, 0.8f, 1.f}));
  EXPECT_THAT(shown, testing::ElementsAre(true, true, false, false));
}

TEST_F(StageEffects, AComboIsPraisedFromFiveWithABurstThatGrowsFromTen) {
  const auto praise = Instantiate<ComboEffects>("pfb_ComboEffects", &root);
  Pass(0.02);
  const auto playing = [&] {
    std::vector<int> bursts;
    for (size_t level = 0; level < praise->ps.size(); ++level) {
      if (praise->ps[level]->IsPlaying()) bursts.push_back(static_cast<int>(level));
    }
    return bursts;
  };
  EXPECT_FALSE(praise->Show(4));
  EXPECT_THAT(playing(), testing::IsEmpty());
  struct Case {
    int combo;
    std::vector<int> bursts;
  };
  const Case cases[] = {{5, {}},   {9, {}},   {10, {1}}, {19, {2}},
                        {20, {3}}, {29, {3}}, {30, {4}}, {250, {4}}};
  for (const auto& [combo, bursts] : cases) {
    SCOPED_TRACE(combo);
    EXPECT_TRUE(praise->Show(combo));
    EXPECT_THAT(playing(), testing::ElementsAreArray(bursts));
    // Lets the burst run out, so that the next case finds only its own playing.
    Pass(3);
  }
}

}  // namespace
}  // namespace game
