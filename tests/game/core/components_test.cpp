/*
 * Runs small game components on one root object, in frames of 0.01 seconds, and checks what they
 * leave behind: pooled objects, message panels, rolling text, sound levels, animations and mesh
 * colours. The tests set public fields directly, let time pass and read the result. Destroying the
 * root after each test takes the objects beneath it along.
 */
#include "game/core/anim/motions.h"
#include "game/core/anim/scale_and_color_anim.h"
#include "game/core/anim/score_anim.h"
#include "game/core/anim/shapes.h"
#include "game/core/audio/audio_quan.h"
#include "game/core/ui/auto_roll_text.h"
#include "game/core/ui/message_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

class Components : public testing::Test {
 protected:
  void TearDown() override { root.DestroyNow(); }

  static void Pass(double seconds) {
    // Rounded, since a product such as 1.1 × 100 need not be exact and truncating could lose a
    // frame.
    for (int step = 0; step < std::lround(seconds * 100); ++step) Loop::Step(0.01);
  }

  Object& root = Object::Create("Root");
};

TEST_F(Components, APooledPopGivesItselfBackAndIsHandedOutAgain) {
  const Template pop{"Pop",
                     [](Object& object) { object.Add<ScaleAndColorAnim>().autoRecyle = true; }};
  MonoObjectPool<ScaleAndColorAnim> pool(pop, root, 2);
  const auto first = pool.Allocate();
  // Taken from under the root, so that finding it there later shows that recycling puts it back.
  first->Owner().SetParent(nullptr);
  first->PlayAnim({});
  EXPECT_EQ(pool.Count(), 1);

  Pass(1.1);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  EXPECT_EQ(first->Owner().Parent(), &root);
  EXPECT_EQ(pool.Allocate(), first);

  pool.Release();
  Pass(0.01);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Components, APoolNeverHandsOutWhatWasDestroyed) {
  GameObjectPool pool({"Piece", [](Object&) {}}, root);
  pool.Spawn2Cache(1);
  // Destroyed without the pool being told, so the pool must notice the dead entry and supply a
  // live object.
  root.Child(0)->DestroyNow();
  const auto piece = pool.AllocateDontActive();
  ASSERT_TRUE(piece);
  EXPECT_FALSE(piece->ActiveSelf());
}

TEST_F(Components, ANewMessageReplacesTheOldAndItsTime) {
  const auto panel = Instantiate<MessagePanel>("pfb_MessagePanel", &root);
  panel->ShowToast("first", 5);
  Pass(2);
  panel->ShowIconToast("second", nullptr, 3.5f);
  // 5.4 seconds in, the first toast's 5 are over. Had its time still counted, the panel would have
  // closed under the second.
  Pass(3.4);
  EXPECT_TRUE(panel->iconToastBG->ActiveInHierarchy());
  EXPECT_FALSE(panel->toastbg->ActiveInHierarchy());
  Pass(0.2);
  EXPECT_FALSE(panel->Owner().ActiveSelf());

  panel->Show("box", true);
  // Unlike the toasts, the box has no time after which it goes.
  Pass(10);
  EXPECT_TRUE(panel->bg->ActiveInHierarchy());
}

TEST_F(Components, AWideTextRollsToItsEndPausesAndSnapsBackWhenItFits) {
  auto& roller = root.Add<AutoRollText>();
  roller.view = kit::Place(root).Size(200);
  roller.text = kit::Child(root, "Text").Size(300);
  roller.speed = 100;
  std::string calls;
  roller.AddRollAction([&] { calls += "stop"; }, [&] { calls += "start "; });
  auto& text = RectTransform::Of(*roller.text);

  // The text overhangs by 100 and moves 1 a frame, so it arrives after 1 second and rests there at
  // 1.4. Being at -50 again at 2 seconds means that about half a second was spent still. The
  // margin of 4 is four frames.
  for (const auto& [seconds, x] : {std::pair{0.5, -50}, {0.9, -100}, {0.6, -50}}) {
    Pass(seconds);
    EXPECT_NEAR(text.AnchoredPosition().x, x, 4);
  }
  // 150 fits the view of 200, so one frame puts the text back and calls the stop action.
  text.SetSize({150, 50});
  Pass(0.01);
  EXPECT_EQ(text.AnchoredPosition().x, 0);
  EXPECT_EQ(calls, "start stop");
}

TEST_F(Components, BandLevelsJumpUpAndFallEverFaster) {
  auto& quan = root.Add<AudioQuan>();
  quan.Analyse();
  // Silence must give exactly 0, which a NaN would fail.
  EXPECT_EQ(AudioQuan::_audioBand[0], 0);

  AudioQuan::_samples.fill(1);
  quan.Analyse();
  // Samples are weighted by their number from 1, and the sum is divided by the samples counted so
  // far, then multiplied by 10. Band 0 has two: (1 + 2) / 2 × 10. Band 1 has the next four: (3 + 4
  // + 5 + 6) / 6 × 10. Band 7 has the last 258.
  EXPECT_FLOAT_EQ(AudioQuan::_freqBand[0], 15);
  EXPECT_FLOAT_EQ(AudioQuan::_freqBand[1], 30);
  EXPECT_FLOAT_EQ(AudioQuan::_freqBand[7], 258 * (255 + 512) / 2.f / 512 * 10);

  AudioQuan::_samples.fill(0);
  quan.Analyse();
  quan.Analyse();
  // The first drop is 0.005 and each later one is a fifth larger.
  EXPECT_NEAR(AudioQuan::_bandBuffer[0], 15 - 0.005 - 0.006, 1e-5);
}

TEST_F(Components, AnimationsOfNoLengthLeaveTheirObjectAlone) {
  auto& move = root.Add<MovePositionAnim>();
  move.target = root;
  move.endPosition = {1, 1, 0};
  // With no time to share the movement over, the object stays where it is rather than jumping to
  // the end position.
  move.time = 0;
  root.Add<ScaleAndColorAnim>().time = 0;
  auto& line = root.Add<LineRenderer>();
  root.Add<Parabola>().count = 0;
  Pass(0.05);
  EXPECT_TRUE(line.Points().empty());
  EXPECT_EQ(root.LocalPosition(), Vec3(0));
  EXPECT_EQ(root.LocalScale(), Vec3(1));

  Object& score = root.AddChild("Score");
  auto& pop = score.Add<ScoreAnim>();
  pop.time = 0;
  pop.Play();
  // No time passed out of a time of 0: a plain division would be 0 / 0 and spoil the scale.
  Loop::Step(0);
  EXPECT_EQ(score.LocalScale(), Vec3(1));
  EXPECT_FALSE(pop.play);
}

TEST_F(Components, MeshColoursKeepTheLastRedWhenTheRedsRunOut) {
  auto& colors = root.Add<ObjMeshColors>();
  // Two alphas make two colours. The single red serves both, and green and blue stay at 1.
  colors.a = {0.5f, 1};
  colors.r_override = true;
  colors.color_r = {0.25f};
  EXPECT_THAT(colors.Colors(),
              testing::ElementsAre(Color{0.25f, 1, 1, 0.5f}, Color{0.25f, 1, 1, 1}));
}

}  // namespace
}  // namespace game
