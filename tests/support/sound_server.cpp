#include "support/sound_server.h"

#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/voice.h"
#include "engine/base/files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto kPulseSink = R"(load-module module-null-sink sink_name=speakers rate={}
set-default-sink speakers
)";
constexpr auto kPulseProtocol = "load-module module-native-protocol-unix {}\n";

/// The graph runs at the sink's rate and at no other, as it does on a desktop whose card has one.
constexpr auto kPipeWireConfiguration = R"(context.properties = {{
  default.clock.rate = {0}
  default.clock.allowed-rates = [ {0} ]
  {1}
}}
)";

/// The sink, made by the session manager as a desktop's cards are, so that it goes and comes back
/// with it.
constexpr auto kSpeakers = R"(speakers = LocalNode("adapter", {{
  ["factory.name"] = "support.null-audio-sink",
  ["node.name"] = "speakers",
  ["node.description"] = "Speakers",
  ["media.class"] = "Audio/Sink",
  ["audio.position"] = "FL,FR",
  ["audio.rate"] = {0},
  ["monitor.channel-volumes"] = "true",
}})
speakers:activate(Feature.Proxy.BOUND)
)";

/// Runs `command` in the server's environment, and tells whether it succeeded.
bool Succeeds(const std::vector<std::string>& environment, std::vector<std::string> command) {
  command.insert(command.begin(), environment.begin(), environment.end());
  command.insert(command.begin(), "env");
  return ChildProcess(command).Wait() == 0;
}

}  // namespace

RealSoundServer::RealSoundServer(ServerKind kind, int rate, ServerUser as)
    : kind_(kind), rate_(rate), as_(std::move(as)) {
  create_directories(folder_ / "run");
  create_directories(folder_ / "home/.config");
}

void RealSoundServer::Begin(bool session) {
  if (as_.user) as_.user->Own(folder_.Path());
  if (session) {
    const std::string address = "unix:path=" + (folder_ / "run/bus").string();
    std::vector<std::string> command = as_.user ? as_.user->As() : std::vector<std::string>{};
    command.insert(command.end(), {"dbus-daemon", "--session", "--nofork", "--print-address",
                                   "--address=" + address});
    bus_ = std::make_unique<ChildProcess>(command);
    for (int attempt = 0; bus_->Output().find(address) == std::string::npos; ++attempt) {
      if (attempt == 100) throw std::runtime_error("no D-Bus session: " + bus_->Output());
      std::this_thread::sleep_for(20ms);
    }
  }
  Start();
}

std::vector<std::string> RealSoundServer::Environment() const {
  std::vector<std::string> environment = {"XDG_RUNTIME_DIR=" + (folder_ / "run").string()};
  if (kind_ == ServerKind::PipeWirePulse) {
    environment.push_back("PIPEWIRE_REMOTE=" + (folder_ / "run/no-such-socket").string());
  }
  // The PulseAudio client looks for no server in a runtime folder of another user's, as the test's
  // own tools would: they are shown the socket.
  if (as_.user)
    environment.push_back("PULSE_SERVER=unix:" + (folder_ / "run/pulse/native").string());
  return environment;
}

std::vector<pid_t> RealSoundServer::Pids() const {
  std::vector<pid_t> pids;
  for (const auto& program : programs_) pids.push_back(program->Pid());
  return pids;
}

std::vector<float> RealSoundServer::Record(int seconds) const {
  // Until the file holds all of it, however long the recorder takes to start on a busy machine,
  // in small pieces so that little is lost when it is stopped.
  const engine::Path path = folder_ / "recording.raw";
  std::vector<std::string> command = Environment();
  command.insert(command.begin(), "env");
  command.insert(
      command.end(),
      {"parecord", "--device=speakers.monitor", "--latency-msec=10", "--raw", "--format=float32le",
       "--rate=" + std::to_string(engine::kMixRate), "--channels=2", path.string()});
  const auto bytes = static_cast<uintmax_t>(seconds) * engine::kMixRate * 2 * sizeof(float);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 10);
  {
    ChildProcess recorder(command);
    std::error_code error;
    while (std::filesystem::file_size(path, error) < bytes || error) {
      if (std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(10ms);
    }
  }
  const auto recorded = engine::ReadFile(path);
  std::vector<float> stereo(recorded ? std::min<size_t>(recorded->size(), bytes) / sizeof(float)
                                     : 0);
  if (recorded) std::memcpy(stereo.data(), recorded->data(), stereo.size() * sizeof(float));
  std::filesystem::remove(path);
  return stereo;
}

std::string RealSoundServer::Output() const {
  std::string output = stopped_;
  for (const auto& program : programs_) output += program->Output();
  return output;
}

void RealSoundServer::Stop() {
  for (auto program = programs_.rbegin(); program != programs_.rend(); ++program) {
    (*program)->Stop();
    stopped_ += (*program)->Output();
  }
  programs_.clear();
  commands_.clear();
}

void RealSoundServer::Restart(size_t index) {
  programs_.at(index)->Stop();
  stopped_ += programs_[index]->Output();
  programs_[index] = std::make_unique<ChildProcess>(commands_.at(index));
}

void RealSoundServer::Start() {
  if (Running()) return;
  Launch();
  // Ready once a client is played to the speakers by default: with PipeWire, that is once the
  // session manager has come and chosen them. A server with no sink is ready once it answers.
  const std::string ready = sink_ ? "pactl get-default-sink | grep -qx speakers" : "pactl info";
  for (int attempt = 0;; ++attempt) {
    const std::vector<std::string> pactl = {"sh", "-c", ready};
    if (Succeeds(Environment(), pactl)) return;
    if (attempt == 200) {
      const std::string output = Output();
      Stop();
      throw std::runtime_error("the sound server did not start: " + output);
    }
    std::this_thread::sleep_for(50ms);
  }
}

ChildProcess& RealSoundServer::Run(std::vector<std::string> command) {
  // Nothing of a desktop that the test runs in reaches the server.
  std::vector<std::string> environment = as_.user ? as_.user->As() : std::vector<std::string>{};
  environment.insert(
      environment.end(),
      {"env", "-u", "PULSE_SERVER", "-u", "PULSE_RUNTIME_PATH", "-u", "PIPEWIRE_REMOTE", "-u",
       "PIPEWIRE_RUNTIME_DIR", "HOME=" + (folder_ / "home").string(),
       "XDG_CONFIG_HOME=" + (folder_ / "home/.config").string(),
       "XDG_STATE_HOME=" + (folder_ / "home/.local/state").string(),
       "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_ / "run/bus").string(), Environment()[0]});
  if (!as_.systemBus.empty()) environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + as_.systemBus);
  command.insert(command.begin(), environment.begin(), environment.end());
  commands_.push_back(command);
  return *programs_.emplace_back(std::make_unique<ChildProcess>(command));
}

PulseServer::PulseServer(int rate, ServerUser as, bool sink)
    : RealSoundServer(ServerKind::PulseAudio, rate, as) {
  sink_ = sink;
  // A player's server lets in the test's recorder, of another user, as it does the player's own.
  const std::string configuration = (sink ? fmt::format(kPulseSink, rate) : "") +
                                    fmt::format(kPulseProtocol, as.user ? "auth-anonymous=1" : "");
  if (!engine::WriteFile(Folder() / "server.pa", configuration)) {
    throw std::runtime_error("cannot configure the sound server");
  }
  Begin(as.user != nullptr);
}

// As root it warns, and plays all the same, with no D-Bus of its own to find; as a player, on
// the player's session bus.
void PulseServer::Launch() {
  std::vector<std::string> command = {"pulseaudio",
                                      "-n",
                                      "-F",
                                      (Folder() / "server.pa").string(),
                                      "--daemonize=no",
                                      "--exit-idle-time=-1",
                                      "--log-target=stderr"};
  if (!HasSessionBus()) command.insert(command.begin(), {"env", "-u", "DBUS_SESSION_BUS_ADDRESS"});
  Run(command);
}

PipeWireServer::PipeWireServer(int rate, int quantum, ServerUser as, bool nativeHidden)
    : RealSoundServer(nativeHidden ? ServerKind::PipeWirePulse : ServerKind::PipeWire, rate,
                      std::move(as)) {
  const engine::Path drop = Folder() / "home/.config/pipewire/pipewire.conf.d";
  create_directories(drop);
  const std::string held =
      quantum > 0
          ? fmt::format("default.clock.quantum = {0}\n  default.clock.min-quantum = {0}", quantum)
          : "";
  const engine::Path manager = Folder() / "home/.config/wireplumber/main.lua.d";
  create_directories(manager);
  const engine::Path speakers = Folder() / "speakers.lua";
  if (!engine::WriteFile(drop / "speakers.conf", fmt::format(kPipeWireConfiguration, rate, held)) ||
      !engine::WriteFile(speakers, fmt::format(kSpeakers, rate)) ||
      !engine::WriteFile(manager / "90-speakers.lua",
                         fmt::format("load_script(\"{}\")\n", speakers.string()))) {
    throw std::runtime_error("cannot configure the sound server");
  }
  Begin(true);
}

void PipeWireServer::Launch() {
  Run({"pipewire"});
  // The session manager and the protocol wait for the server's socket if they come first, but
  // give up after a while.
  for (int attempt = 0; !exists(Folder() / "run/pipewire-0"); ++attempt) {
    if (attempt == 100) break;
    std::this_thread::sleep_for(20ms);
  }
  Run({"wireplumber"});
  Run({"pipewire-pulse"});
}

std::unique_ptr<RealSoundServer> StartSoundServer(ServerKind kind, int rate, int quantum,
                                                  ServerUser as) {
  if (kind == ServerKind::PulseAudio) return std::make_unique<PulseServer>(rate, as);
  return std::make_unique<PipeWireServer>(rate, quantum, as, kind == ServerKind::PipeWirePulse);
}

std::string Name(ServerKind kind) {
  switch (kind) {
    case ServerKind::PulseAudio: return "PulseAudio";
    case ServerKind::PipeWire: return "PipeWire";
    case ServerKind::PipeWirePulse: return "PipeWirePulse";
  }
  return "";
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
