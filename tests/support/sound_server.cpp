#include "support/sound_server.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/voice.h"
#include "engine/base/files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto kConfiguration = R"(load-module module-null-sink sink_name=speakers rate=44100
load-module module-native-protocol-unix
set-default-sink speakers
)";

}  // namespace

PulseServer::PulseServer() {
  create_directories(folder_ / "run");
  create_directories(folder_ / "home");
  if (!engine::WriteFile(folder_ / "server.pa", kConfiguration)) {
    throw std::runtime_error("cannot configure the sound server");
  }
  // As root it warns, and plays all the same.
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"env", "HOME=" + (folder_ / "home").string(), Environment()[0],
                               "pulseaudio", "-n", "-F", (folder_ / "server.pa").string(),
                               "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr"});
  for (int attempt = 0;; ++attempt) {
    std::vector<std::string> info = Environment();
    info.insert(info.begin(), "env");
    info.insert(info.end(), {"pactl", "info"});
    if (ChildProcess(info).Wait() == 0) break;
    if (attempt == 100) throw std::runtime_error("the sound server did not start: " + Output());
    std::this_thread::sleep_for(50ms);
  }
}

PulseServer::~PulseServer() { server_->Stop(); }

std::vector<std::string> PulseServer::Environment() const {
  return {"XDG_RUNTIME_DIR=" + (folder_ / "run").string()};
}

std::vector<float> PulseServer::Record(int seconds) const {
  const engine::Path path = folder_ / "recording.raw";
  std::vector<std::string> command = Environment();
  command.insert(command.begin(), "env");
  command.insert(command.end(),
                 {"timeout", std::to_string(seconds), "parecord", "--device=speakers.monitor",
                  "--raw", "--format=float32le", "--rate=" + std::to_string(engine::kMixRate),
                  "--channels=2", path.string()});
  ChildProcess(command).Wait();
  const auto bytes = engine::ReadFile(path);
  std::vector<float> stereo(bytes ? bytes->size() / sizeof(float) : 0);
  if (bytes) std::memcpy(stereo.data(), bytes->data(), stereo.size() * sizeof(float));
  std::filesystem::remove(path);
  return stereo;
}

std::vector<int> DropOuts(const std::vector<float>& stereo) {
  // A millisecond of silence is heard as a click, where the song was louder than -30 dB within 10
  // ms of it. The home page's song fades out over 3 s a frame at a time and is silent as it starts
  // again: its last step is a frame's share of the fade, up to -30 dB for a frame of 90 ms.
  constexpr int64_t kShortest = engine::kMixRate / 1000;
  constexpr int64_t kLoudWithin = engine::kMixRate / 100;
  constexpr float kLoud = 0.0316f;
  std::vector<int> runs;
  int64_t lastLoud = -kLoudWithin - 1;
  int64_t silentFrom = 0;
  const auto frames = std::ssize(stereo) / 2;
  for (int64_t frame = 0; frame < frames; ++frame) {
    const float peak = std::max(std::abs(stereo[2 * frame]), std::abs(stereo[2 * frame + 1]));
    if (peak == 0) continue;
    if (frame - silentFrom >= kShortest && silentFrom - lastLoud <= kLoudWithin) {
      runs.push_back(static_cast<int>(frame - silentFrom));
    }
    if (peak >= kLoud) lastLoud = frame;
    silentFrom = frame + 1;
  }
  return runs;
}

}  // namespace support
