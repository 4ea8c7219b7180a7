#include "engine/audio/mixer.h"
#include "engine/loop/frame_clock.h"
#include "support/engine_test.h"
#include "support/simulated_machine.h"
#include "support/test_sounds.h"

namespace engine {
namespace {

using support::SimulatedMachine;
using Timing = support::EngineTest;

/// Keeps time as a game does: by adding up the steps.
class Stopwatch final : public Component {
 public:
  double seconds = 0;
  float longestStep = 0;
  std::vector<double> taps;

 private:
  void Update() override {
    if (Input::TouchBegan()) taps.push_back(seconds);
    seconds += Time::Delta();
    longestStep = std::max(longestStep, Time::Delta());
  }
};

void Play(SimulatedMachine& machine, double seconds) {
  for (const double end = machine.Now() + seconds; machine.Now() < end;) machine.Frame();
}

/// When each click of a recording peaks, in seconds.
std::vector<double> Clicks(const std::vector<float>& stereo) {
  std::vector<double> clicks;
  for (size_t i = 2; i + 2 < stereo.size(); i += 2) {
    const bool peak = stereo[i] > 0.2f && stereo[i] > stereo[i - 2] && stereo[i] >= stereo[i + 2];
    if (peak) clicks.push_back(static_cast<double>(i) / 2 / 44'100);
  }
  return clicks;
}

TEST_F(Timing, StepsStayWithTheSongThroughPausesAndStallsOnAFastCard) {
  using Card = SimulatedMachine::Card;
  const auto song = support::ClickTrack(900, 1000);
  for (const auto [card, name] : {std::pair(Card::Exact, "exact"), {Card::Buffered, "buffered"}}) {
    for (const float pitch : {1.f, 1.4f}) {
      SimulatedMachine machine(60, 1.001, card);
      machine.Frame();
      Object& object = Object::Create("");
      auto& watch = object.Add<Stopwatch>();
      auto& source = object.Add<AudioSource>();
      source.SetClip(song);
      source.SetPitch(pitch);
      source.Play();

      RandomStream random(7);
      double worst = 0, resumed = 0;
      int measured = 0;
      const auto playAndMeasure = [&](double seconds) {
        for (const double end = machine.Now() + seconds; machine.Now() < end;) {
          machine.Frame();
          const auto mixed = source.MixedPosition();
          // Until a resume reaches the speakers, they still play what was queued before it.
          if (!mixed || machine.Now() - resumed < 0.05) continue;
          const double ahead = static_cast<double>(Mixer::Instance().Head()) / kMixRate;
          const double heard = *mixed - (ahead - machine.Heard()) * pitch;
          worst = std::max(worst, std::abs(heard - watch.seconds * pitch));
          ++measured;
        }
      };
      // Ten minutes at least, with a hundred stalls and pauses.
      for (int round = 0; round < 100 || machine.Now() < 600; ++round) {
        playAndMeasure(4);
        machine.Stall(random.Range(0.f, 2.f));
        playAndMeasure(machine.FrameSeconds() / 2);
        source.Pause();
        watch.SetEnabled(false);
        Play(machine, random.Range(0.1f, 2.f));
        source.Resume();
        watch.SetEnabled(true);
        resumed = machine.Now();
      }
      const std::string label = fmt::format("worst_ms_{}_card_at_{}", name, pitch);
      RecordProperty(label, fmt::format("{:.3f}", worst * 1000));
      EXPECT_GT(measured, 100 * 200) << label;
      EXPECT_LT(worst, 0.005) << label;
      EXPECT_LE(watch.longestStep, 0.02f) << label;
      object.DestroyNow();
    }
  }
}

TEST_F(Timing, ATapIsSeenAtItsStampAtAnyFrameRate) {
  // Two in one frame, and one in a stall.
  const std::vector stamps{0.1234, 0.5001, 0.5041, 0.9, 1.3333};
  for (const int fps : {30, 60, 144}) {
    SimulatedMachine machine(fps);
    auto& watch = Object::Create("").Add<Stopwatch>();
    for (const double stamp : stamps) {
      machine.Post({InputEvent::Kind::Press, stamp});
      machine.Post({InputEvent::Kind::Release, stamp + 0.001});
    }
    Play(machine, 1);
    machine.Stall(1);
    machine.Frame();
    EXPECT_THAT(watch.taps, testing::Pointwise(testing::DoubleNear(0.0002), stamps)) << fps;
    double worst = 0;
    for (size_t i = 0; i < std::min(stamps.size(), watch.taps.size()); ++i) {
      worst = std::max(worst, std::abs(watch.taps[i] - stamps[i]));
    }
    RecordProperty(fmt::format("worst_ms_at_{}_fps", fps), fmt::format("{:.4f}", worst * 1000));
  }
}

TEST_F(Timing, WithNoSoundCardTheClockDrivesTheMixer) {
  ManualClock clock;
  clock.Advance(1e5);
  Loop loop(clock);
  auto& source = Object::Create("").Add<AudioSource>();
  source.SetClip(support::ClickTrack(10, 1000));
  source.Play();
  clock.Advance(3);
  loop.Frame();
  EXPECT_NEAR(*source.MixedPosition(), 3, 0.001);
}

TEST_F(Timing, ANewCardsFirstReportSetsTheClockHoweverSoonAfterTheLastOneWent) {
  // A card that mixes 10 ms at a time, and says that all it mixed but the last buffer is heard.
  constexpr int kBuffer = kMixRate / 100;
  // The way that played goes, and another plays a tenth of a second later, well within what the
  // clock would take for jitter of one card's: with the frames between after it went, or, as when
  // a server stops answering and is found gone a tenth of a second later, before it went, so that
  // no frame saw it gone.
  for (const bool stillBeforeItWent : {false, true}) {
    SCOPED_TRACE(stillBeforeItWent ? "standing still before it went" : "gone between frames");
    ManualClock clock;
    clock.Advance(1e5);
    FrameClock game(clock, 0);
    Mixer& mixer = Mixer::Instance();
    std::vector<float> stereo(2 * kBuffer);
    const auto play = [&](double seconds) {
      for (double played = 0; played < seconds; played += 0.01) {
        mixer.Mix(stereo);
        mixer.MarkHeard(clock.Seconds(), kBuffer);
        clock.Advance(0.01);
        game.Advance();
      }
    };
    const auto frames = [&] {
      for (int frame = 0; frame < 6; ++frame) {
        clock.Advance(1.0 / 60);
        game.Advance();
      }
    };
    mixer.Attach();
    play(1);
    if (stillBeforeItWent) frames();
    mixer.Detach();
    if (!stillBeforeItWent) frames();
    mixer.Attach();
    play(0.05);
    const auto heard = mixer.LastHeard();
    ASSERT_TRUE(heard);
    EXPECT_NEAR(game.At(heard->stamp), heard->seconds, 0.002);
    mixer.Detach();
  }
}

TEST_F(Timing, SoundFallsOnTheSampleThatTheStepNames) {
  SimulatedMachine machine(50);
  machine.Frame();
  auto& source = Object::Create("").Add<AudioSource>();
  source.SetClip(support::ClickTrack(10, 22'050));
  machine.StartRecording();
  source.SetPitch(1.25f);
  source.SetPosition(6.5f);
  source.PlayDelayed(0.31f);
  const auto frames = [&](int count) { Play(machine, (count - 0.5) / 50); };
  frames(10);
  source.Pause();
  frames(50);
  source.Resume();
  frames(250);
  const std::vector expected{1.71, 2.51, 3.31};
  EXPECT_THAT(Clicks(machine.StopRecording()),
              testing::Pointwise(testing::DoubleNear(1e-4), expected));
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Timing, ASongLoopsWithoutAGapAndASeekPastItsEndIsSilence) {
  SimulatedMachine machine(50);
  machine.Frame();
  auto& source = Object::Create("").Add<AudioSource>();
  source.SetClip(support::ClickTrack(7, 44'100));
  machine.StartRecording();
  source.SetLoop(true);
  source.SetPosition(5.5f);
  source.Play();
  Play(machine, 2.99);
  source.SetLoop(false);
  source.SetPosition(1e9f);
  Play(machine, 2);
  const std::vector expected{0.5, 1.5, 2.5};
  EXPECT_THAT(Clicks(machine.StopRecording()),
              testing::Pointwise(testing::DoubleNear(1e-4), expected));
}

}  // namespace
}  // namespace engine
