// The real program, heard through a real sound server while software GL draws a tall window with
// every rasteriser thread that it wants, on a quiet machine and on one with every core busy.

#include <gmock/gmock.h>

#include "engine/audio/voice.h"
#include "engine/engine.h"
#include "support/child_process.h"
#include "support/sound_server.h"
#include "support/virtual_screen.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::Repeat;
using Words = std::vector<std::string>;

class SoundServer : public testing::Test {
 protected:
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
    for (const std::string& word : server_.Environment()) command.push_back(word);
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
    std::vector<double> runs;
    for (const int run : support::DropOuts(server_.Record(seconds))) {
      runs.push_back(1000.0 * run / kMixRate);
    }
    return runs;
  }

  support::PulseServer server_;

 private:
  support::TempFolder home_;
  support::VirtualScreen screen_{"1080x1920x24"};
};

TEST_F(SoundServer, TheHomePageAndAStageNeverDropOutOnAQuietOrABusyMachine) {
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

}  // namespace
