/*
 * Plays each packed song to its end with taps at its own targets, and judges the sound as well as
 * the run. The fixture reads the tap times of the line map once; the same times drive a recorded
 * run, endless laps and runs with human error. Onsets found in the recording then show whether the
 * taps fall on notes that can be heard.
 */
#include <numbers>

#include "pack/music/mastering.h"
#include "support/onsets.h"
#include "support/packed_stages.h"
#include "support/stage_play.h"

namespace support {
namespace {

using namespace game;
using State = StageReport::State;

float ShareOnOnsets(const std::vector<float>& taps, const std::vector<float>& onsets, float start) {
  constexpr float kTolerance = 0.02f;
  const auto onOnset = [&](float tap) {
    // `onsets` must be sorted. This finds the first one not too early, and if that is too late,
    // none fits. A tap at 3.5 with `start` at 1 looks from 2.48 to 2.52.
    const auto onset = std::ranges::lower_bound(onsets, tap - start - kTolerance);
    return onset != onsets.end() && *onset <= tap - start + kTolerance;
  };
  return float(std::ranges::count_if(taps, onOnset)) / taps.size();
}

double LoudnessOf(const std::vector<float>& stereo) {
  pack::Audio audio(stereo.size() / 2);
  // Samples alternate between left and right, so two make one frame.
  for (size_t i = 0; i < audio.size(); ++i) audio[i] = {stereo[2 * i], stereo[2 * i + 1]};
  return pack::Loudness(audio);
}

float NormalError(RandomStream& random, float deviation) {
  // The Box-Muller method: two uniform draws give one normally distributed error. Subtracting from
  // 1 keeps a draw of 0 away from the logarithm.
  const float radius = std::sqrt(-2 * std::log(1 - random.Value()));
  return deviation * radius * std::cos(2 * std::numbers::pi_v<float> * random.Value());
}

class Songs : public testing::TestWithParam<size_t> {
 protected:
  Songs() { player.SkipFirstRun(); }

  std::vector<LoadType> MapTypes() const {
    if (stage.mix) return {LoadType::Mix, LoadType::Snake, LoadType::Line};
    return {LoadType::Line, LoadType::Snake};
  }

  /// Taps, and says whether the run then reaches its end.
  bool Finishes(const std::vector<float>& times) {
    TapAt(player, times);
    player.WaitFor([] { return ReportStage()->state != State::Playing; }, 10);
    return ReportStage()->state == State::Finished;
  }

  void ExpectAllCollected() const {
    EXPECT_EQ(ReportStage()->crowns, 3);
    EXPECT_EQ(ReportStage()->diamonds, stage.diamondMaxNum);
  }

  void CheckSound() {
    ASSERT_TRUE(PlayStage(player, stage.id, MapTypes().front()));
    // Taps are in stage time but onsets count from the start of the recording, so the clock is
    // read just before it begins.
    const float start = ReportStage()->clock;
    player.Machine().StartRecording();
    ASSERT_TRUE(Finishes(taps)) << "stopped at " << ReportStage()->clock;
    ExpectAllCollected();

    const std::vector<float> stereo = player.Machine().StopRecording();
    const double loudness = LoudnessOf(stereo);
    const float peak = std::max(std::ranges::max(stereo), -std::ranges::min(stereo));
    RecordProperty("loudness", fmt::format("{:.2f}", loudness));
    RecordProperty("peak", fmt::format("{:.3f}", peak));
    EXPECT_NEAR(loudness, -15, 1);
    EXPECT_LT(peak, 0.98f);

    const std::vector<float> onsets = FindOnsets(stereo);
    const float onTime = ShareOnOnsets(taps, onsets, start);
    RecordProperty("on_onsets", fmt::format("{:.3f}", onTime));
    EXPECT_GE(onTime, 0.95f);
    // A shift of twice the tolerance moves each window off its note, from 2.48-2.52 to 2.44-2.48,
    // so a good share here would mean that onsets are too dense to prove anything.
    EXPECT_LT(ShareOnOnsets(taps, onsets, start + 0.04f), 0.5f) << "anything passes for an onset";
  }

  void CheckEndlessLaps(LoadType type) {
    SCOPED_TRACE(ToString(type));
    ASSERT_TRUE(PlayStage(player, stage.id, type, GameMode::Endless));
    for (int lap = 0; lap < 4; ++lap) {
      TapAt(player, taps);
      ASSERT_TRUE(player.WaitFor([&] { return ReportStage()->lap > lap; }, 15))
          << "lap " << lap << " stopped at " << ReportStage()->clock;
      if (lap == 0) ExpectAllCollected();
    }
  }

  void CheckHumanTiming(int runs) {
    // Seeded with the stage's id, so a song meets the same errors in each test run.
    RandomStream random(stage.id);
    int finished = 0;
    for (int run = 0; run < runs; ++run) {
      std::vector<float> times = taps;
      for (float& time : times) time += NormalError(random, 0.025f);
      ASSERT_TRUE(PlayStage(player, stage.id, LoadType::Line));
      finished += Finishes(times);
    }
    RecordProperty("finished", finished);
    // Nine in ten must finish, reckoned in whole numbers: of 20 runs, 18 are enough.
    EXPECT_GE(finished * 10, runs * 9);
  }

  // Must stay declared before `taps`, whose initialiser reads it.
  const Stage stage = PackedStages()[GetParam()];
  const std::vector<float> taps =
      TimesOf(*PackedStageFile(stage, LoadType::Line), &LineRecord::TimePointConfig::input);
  Player player;
};

TEST_P(Songs, PlayToTheEndOnTheirNotes) {
  CheckSound();
  for (const LoadType type : MapTypes()) CheckEndlessLaps(type);
  CheckHumanTiming(20);
}

INSTANTIATE_TEST_SUITE_P(Every, Songs, testing::Range<size_t>(0, PackedStages().size()),
                         [](const auto& row) { return PackedStages()[row.param].clipName; });

}  // namespace
}  // namespace support
