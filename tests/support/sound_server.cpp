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
  server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "env", "HOME=" + (folder_ / "home").string(), Environment()[0], "pulseaudio", "-n", "-F",
      (folder_ / "server.pa").string(), "--daemonize=no", "--exit-idle-time=-1",
      "--high-priority=no", "--realtime=no", "--log-target=stderr"});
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

std::vector<int> SilentRuns(const std::vector<float>& stereo, int shortest) {
  std::vector<int> runs;
  int run = 0;
  bool begun = false;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    if (stereo[i] == 0 && stereo[i + 1] == 0) {
      ++run;
      continue;
    }
    if (begun && run >= shortest) runs.push_back(run);
    begun = true;
    run = 0;
  }
  return runs;
}

}  // namespace support
