/*
 * Checks how taps are graded and how closely the song follows the stage's clock. Grades plays a
 * made-up stage and taps each target a set error early or late, at several frame rates. SongSync
 * plays with a sound card that runs slightly slow or fast, compares song and clock at chosen
 * moments and in every playing frame, and gives its final verdict in the destructor. Options have
 * to be set before Play.
 */
#include "game/stage/stage_manager.h"
#include "support/made_up_stages.h"
#include "support/stage_run.h"

namespace support {
namespace {

using namespace game;

/// What a tap this many milliseconds off scores, with no combo before it.
struct Window {
  float milliseconds;
  int score;
  bool keepsCombo;
};

class Grades : public StageRun, public testing::WithParamInterface<int> {
 protected:
  /// Taps early and late by each window, `repeat` targets in a row.
  void Expect(LoadType type, std::span<const Window> windows, int repeat) {
    options.fps = GetParam();
    // Each window takes `repeat` early and `repeat` late taps, and two targets stay untouched: six
    // windows with one tap each way make 14 targets.
    Play(StageText(2, 0.75f, 2 * repeat * windows.size() + 2), type);
    auto tap = taps.begin();
    for (const Window& window : windows) {
      for (const float sign : {-1.f, 1.f}) {
        for (int i = 0; i < repeat; ++i) {
          Manager().combo = 0;
          const int before = Now().score;
          Tap({*tap++ + sign * window.milliseconds / 1000});
          player->Wait(0.1);
          EXPECT_EQ(Now().score - before, window.score) << sign * window.milliseconds << " ms";
          // The combo is set to 0 before each tap, so it must be exactly 1 when kept and 0 when
          // lost; the bool compares as that number.
          EXPECT_EQ(Now().combo, window.keepsCombo) << sign * window.milliseconds << " ms";
        }
      }
    }
  }
};

TEST_P(Grades, OnABreakLine) {
  // The pairs lie 2 ms either side of the limits, here 45, 90 and 120 ms.
  constexpr Window kWindows[] = {{43, 10, true}, {47, 8, false},  {88, 8, false},
                                 {92, 4, false}, {118, 4, false}, {122, 2, false}};
  Expect(LoadType::Line, kWindows, 1);
}

TEST_P(Grades, OnASnakeRoad) {
  constexpr Window kWindows[] = {{30.8f, 10, true}, {34.8f, 8, true},  {52.7f, 8, true},
                                 {56.7f, 6, false}, {74.6f, 6, false}, {78.6f, 4, false},
                                 {96.4f, 4, false}, {100.4f, 2, false}};
  // The same error at the next corner brings the figure back to the middle of the road.
  Expect(LoadType::Snake, kWindows, 2);
}

// At 30 frames a second a frame lasts 33 ms, far more than the 2 ms margins, so a grade cannot
// come from the frame's time.
INSTANTIATE_TEST_SUITE_P(FramesASecond, Grades, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

class SongSync : public StageRun, public testing::WithParamInterface<double> {
 protected:
  void ExpectInTime(std::string_view after) {
    ASSERT_TRUE(Now().song) << after;
    EXPECT_NEAR(*Now().song, Now().clock, 0.010) << after;
  }

  /// The largest gap between the song and the clock over every frame in which both run.
  void WatchEveryFrame() {
    engine::Loop::afterFrame.Add(watch_, [this] {
      const auto now = ReportStage();
      if (!now || now->state != State::Playing || !Manager().moving || !now->song) return;
      worst_ = std::max(worst_, std::abs(*now->song - now->clock));
      ++frames_;
    });
  }

  ~SongSync() override {
    RecordProperty("worst_ms", fmt::format("{:.3f}", worst_ * 1000));
    RecordProperty("frames", frames_);
    // A small gap means little if the watcher hardly ran, hence the floor on frames.
    EXPECT_GT(frames_, 1000);
    EXPECT_LE(worst_, 0.010);
  }

  engine::Tracked watch_;
  double worst_ = 0;
  int frames_ = 0;
};

TEST_P(SongSync, HoldsThroughPausesAStallAReviveAndLaps) {
  // A rate off by 0.001 drifts by 23 ms over the 23 s before the death, more than the 10 ms
  // allowed, unless the song is corrected.
  options.audioRate = GetParam();
  Play(StageText(20, 0.5f, 12, {{22.25f, "Revive"}}), LoadType::Line, GameMode::Endless);
  WatchEveryFrame();
  player->Wait(0.2);
  for (int pause = 0; pause < 50; ++pause) {
    ASSERT_TRUE(player->Press("PauseButton"));
    player->Wait(0.25 + 0.003 * pause);
    ASSERT_TRUE(ResumeStage(*player));
    player->Wait(0.15);
    if (Now().clock > 0.7f) ExpectInTime("a pause");
  }
  player->Machine().Stall(0.7);
  player->Wait(0.05);
  ExpectInTime("a stall");

  TapUntil(23.1f);
  ExpectInTime("taps");
  DieAndRevive();
  player->Wait(0.3);
  ExpectInTime("a revive");
  for (int lap = 1; lap <= 2; ++lap) {
    TapUntil(kEnd);
    ASSERT_TRUE(player->WaitFor([&] { return Now().lap == lap && Now().clock > 1; }));
    EXPECT_FLOAT_EQ(Manager().audioSource->Pitch(), 1 + 0.2f * lap);
    ExpectInTime("a new lap");
  }
}

INSTANTIATE_TEST_SUITE_P(SoundCardRate, SongSync, testing::Values(0.999, 1.001));

}  // namespace
}  // namespace support
