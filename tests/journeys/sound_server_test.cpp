// The real program, heard through each desktop's real sound server while software GL draws a tall
// window with every rasteriser thread that it wants, on a quiet machine and on one with every core
// busy.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/audio/voice.h"
#include "engine/engine.h"
#include "support/child_process.h"
#include "support/sound_alone.h"
#include "support/sound_server.h"
#include "support/virtual_screen.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::Repeat;
using Words = std::vector<std::string>;

class SoundServer : public testing::TestWithParam<support::ServerKind> {
 protected:
  const support::SoundAlone alone_;
  void SetUp() override { ASSERT_TRUE(screen_.Ready()) << screen_.Output(); }

  std::string Display() const { return screen_.Display(); }

  /// The game in a home of its own, playing through the server, with as many rasteriser threads
  /// as there are cores.
  Words Game() const {
    Words command{"env",
                  "-i",
                  "HOME=" + home_.Path().string(),
                  Display(),
                  "LIBGL_ALWAYS_SOFTWARE=1",
                  "LP_NUM_THREADS=" + std::to_string(std::thread::hardware_concurrency())};
    for (const std::string& word : server_->Environment()) command.push_back(word);
    command.push_back((ProgramFolder() / "orvanta").string());
    return command;
  }

  void Xdotool(Words words) const {
    words.insert(words.begin(), {"env", Display(), "xdotool"});
    ChildProcess(words).Wait();
  }

  /// At a point of the 1080×1920 screen, which the 954×1696 window shows whole.
  void Click(int x, int y) const {
    Xdotool({"search", "--name", "Orvanta", "mousemove", "--window", "%1",
             std::to_string(x * 954 / 1080), std::to_string(y * 1696 / 1920), "click", "1"});
  }

  std::function<bool()> Sent(const std::string& event) const {
    return [this, event] {
      const auto events = ReadFile(home_ / ".local/share/orvanta/Events/analytics.jsonl");
      return events && events->find('"' + event + '"') != std::string::npos;
    };
  }

  /// The drop-outs, in milliseconds, that `seconds` of the sink hold.
  std::vector<double> DropOuts(int seconds) const {
    const std::vector<float> heard = server_->Record(seconds);
    EXPECT_GT(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }), 0.1f)
        << "the speakers played next to nothing";
    std::vector<double> runs;
    for (const int run : support::DropOuts(heard)) {
      runs.push_back(1000.0 * run / kMixRate);
    }
    return runs;
  }

  std::unique_ptr<support::RealSoundServer> server_ = support::StartSoundServer(GetParam());

 private:
  support::TempFolder home_;
  support::VirtualScreen screen_{"1080x1920x24"};
};

TEST_P(SoundServer, TheHomePageAndAStageNeverDropOutOnAQuietOrABusyMachine) {
  ChildProcess game(Game());
  ASSERT_TRUE(Repeat([] {}, Sent("Show_200"))) << game.Output();
  // "Later" on the welcome, then the console in the settings, to have the stage play itself.
  std::this_thread::sleep_for(2s);
  Click(540, 1724);
  std::this_thread::sleep_for(2s);
  Click(972, 1829);
  std::this_thread::sleep_for(2s);
  for (int tap = 0; tap < 10; ++tap) Click(540, 190);
  std::this_thread::sleep_for(1s);
  Xdotool({"type", "wd"});
  Xdotool({"key", "Return"});
  std::this_thread::sleep_for(1s);
  Click(108, 1829);
  std::this_thread::sleep_for(3s);
  EXPECT_THAT(DropOuts(12), testing::IsEmpty()) << "on the quiet home page";

  // Evening Star, past the guide, and started; its minute is longer than the recording.
  Click(890, 1441);
  ASSERT_TRUE(Repeat([] {}, [&] { return Sent("NewPlay")() || Sent("Rec_Play")(); }))
      << game.Output();
  std::this_thread::sleep_for(3s);
  Click(540, 1690);
  std::this_thread::sleep_for(2s);
  Xdotool({"key", "space"});
  std::this_thread::sleep_for(3s);
  std::vector<std::unique_ptr<ChildProcess>> loops;
  for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
    loops.push_back(std::make_unique<ChildProcess>(
        Words{"sh", "-c", "sleep 4; exec timeout 16 sh -c 'while :; do :; done'"}));
  }
  EXPECT_THAT(DropOuts(24), testing::IsEmpty()) << "in a stage, with every core busy for a while";
  EXPECT_EQ(game.Stop(), 0) << game.Output();
  EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("sound device")));
}

/// The engine's sound path alone, as `heard-late` plays it: clicks on the mixer's timeline, heard
/// through the server while a frame loop runs the game's clock.
class HeardInTime : public testing::TestWithParam<std::tuple<support::ServerKind, int, int>> {
 protected:
  /// What `heard-late` finds, in milliseconds, with the clicks of the first `seconds`.
  nlohmann::json Figures(int seconds) const {
    Words command{"env", "-i", "HOME=" + home_.Path().string()};
    for (const std::string& word : server_->Environment()) command.push_back(word);
    command.insert(command.end(), {(ProgramFolder() / "heard-late").string(), "clicks",
                                   std::to_string(seconds), "--json", "--new-sounds", "0"});
    ChildProcess program(command);
    EXPECT_EQ(program.Wait(), 0) << program.Output();
    for (const std::string& line : Split(program.Output(), "\n")) {
      if (line.starts_with('{')) return nlohmann::json::parse(line);
    }
    ADD_FAILURE() << program.Output();
    return {};
  }

 private:
  support::TempFolder home_;
  std::unique_ptr<support::RealSoundServer> server_ = support::StartSoundServer(
      std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
};

TEST_P(HeardInTime, FromTheFirstSecond) {
  const nlohmann::json figures = Figures(6);
  ASSERT_TRUE(figures.contains("late")) << figures.dump();
  EXPECT_GE(figures["clicks"], 20) << figures.dump();
  EXPECT_LT(std::abs(figures["first"].get<double>()), 5) << figures.dump();
  EXPECT_GT(figures["late"]["p5"], -5) << figures.dump();
  EXPECT_LT(figures["late"]["p95"], 5) << figures.dump();
}

// PipeWire's graph free to follow what its clients ask for, as a desktop runs it, where the game
// brings it down to 128 frames a cycle; and held at 1024, its coarsest.
INSTANTIATE_TEST_SUITE_P(Desktops, HeardInTime,
                         testing::Values(std::tuple(support::ServerKind::PulseAudio, 44'100, 0),
                                         std::tuple(support::ServerKind::PulseAudio, 48'000, 0),
                                         std::tuple(support::ServerKind::PipeWire, 44'100, 0),
                                         std::tuple(support::ServerKind::PipeWire, 48'000, 0),
                                         std::tuple(support::ServerKind::PipeWire, 44'100, 1024),
                                         std::tuple(support::ServerKind::PipeWire, 48'000, 1024)),
                         [](const auto& info) {
                           const int quantum = std::get<2>(info.param);
                           return support::Name(std::get<0>(info.param)) +
                                  std::to_string(std::get<1>(info.param)) +
                                  (quantum > 0 ? "Quantum" + std::to_string(quantum) : "");
                         });

INSTANTIATE_TEST_SUITE_P(Desktops, SoundServer,
                         testing::Values(support::ServerKind::PulseAudio,
                                         support::ServerKind::PipeWire),
                         [](const auto& info) { return support::Name(info.param); });

}  // namespace
