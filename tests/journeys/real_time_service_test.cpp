// The real program as a player runs it on a desktop: an ordinary user, who may not raise a thread
// of its own, beside the desktop's real-time service on the system bus, where polkit decides
// whether the user is granted a priority. The service grants it, refuses it, is not there, or
// answers too late; the game is told so once, and plays on either way.

#include <gmock/gmock.h>
#include <sched.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "support/child_process.h"
#include "support/game_home.h"
#include "support/ordinary_user.h"
#include "support/real_time_service.h"
#include "support/sound_alone.h"
#include "support/sound_server.h"
#include "support/virtual_screen.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::RealTimeService;
using support::ServerKind;
using Words = std::vector<std::string>;

/// How a thread is scheduled, as the system has it.
struct Scheduling {
  int policy;
  int priority;
};

/// The threads of `process` that run at a real-time priority, read from /proc.
std::vector<Scheduling> RealTimeThreads(pid_t process) {
  std::vector<Scheduling> threads;
  const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    const auto stat = ReadFile(task.path() / "stat");
    if (!stat) continue;
    // After the name, which may hold blanks, the fields from the state on: the priority is the
    // 40th of them all and the policy the 41st.
    const auto fields = Split(stat->substr(stat->rfind(')') + 2), " ");
    const Scheduling scheduling{.policy = std::stoi(fields[38]), .priority = std::stoi(fields[37])};
    if (scheduling.policy == SCHED_RR || scheduling.policy == SCHED_FIFO) {
      threads.push_back(scheduling);
    }
  }
  return threads;
}

int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
  return count;
}

/// The line of `text` that holds `words`, or none.
std::string LineWith(const std::string& text, const std::string& words) {
  for (const std::string& line : Split(text, "\n")) {
    if (line.find(words) != std::string::npos) return line;
  }
  return "";
}

/// The real program and the sound server run as a player, in a window of its own.
class AsAPlayer : public testing::Test {
 protected:
  const support::SoundAlone alone_;
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "making a user and starting the service need root";
    ASSERT_TRUE(screen_.Ready()) << screen_.Output();
    player_.Own(home_.Path());
    passed_ = player_.Reach(ProgramFolder() / "orvanta");
    Words reach = player_.As();
    reach.insert(reach.end(), {"test", "-x", (ProgramFolder() / "orvanta").string()});
    ASSERT_EQ(ChildProcess(reach).Wait(), 0)
        << "the player cannot run " << ProgramFolder() / "orvanta"
        << ": the build must lie where every user may read it";
  }

  void TearDown() override { player_.Unreach(passed_); }

  /// A program of the build's, run by the player with `environment` and nothing of the test's.
  Words AsPlayer(const std::string& program, const Words& environment) const {
    Words command = player_.As();
    command.insert(command.end(), {"env", "-i", "HOME=" + home_.Path().string(), screen_.Display(),
                                   "LIBGL_ALWAYS_SOFTWARE=1"});
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back((ProgramFolder() / program).string());
    return command;
  }

  /// What a player's programs have in their environment: the server's, and the buses.
  static Words Desktop(const support::RealSoundServer& server, const std::string& systemBus,
                       bool sessionBus) {
    Words environment = server.Environment();
    environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + systemBus);
    // Where a desktop's session bus is; with none, a game started over ssh or in a bare X session.
    const std::string session =
        sessionBus ? Split(server.Environment()[0], "=")[1] + "/bus" : std::string("/nonexistent");
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + session);
    return environment;
  }

  /// Plays the home page to the server and ends the game: the music must be whole, and the log
  /// must say why there is no real-time priority once, in the words `refused`, or never.
  void PlaysOn(const support::RealSoundServer& server, ChildProcess& game,
               const std::string& refused) const {
    const auto music = server.Record(4);
    EXPECT_GT(std::ranges::max(music), 0.05f) << "the home page's music is heard";
    EXPECT_THAT(support::DropOuts(music), testing::IsEmpty());
    EXPECT_EQ(game.Stop(), 0) << game.Output();
    EXPECT_EQ(Count(game.Output(), "no real-time priority"), refused.empty() ? 0 : 1)
        << game.Output();
    EXPECT_THAT(LineWith(game.Output(), "no real-time priority"), testing::HasSubstr(refused));
  }

  const support::OrdinaryUser player_;
  support::GameHome home_;
  /// The folders above the build that the player was let through.
  std::vector<std::filesystem::path> passed_;
  support::VirtualScreen screen_{"1080x1920x24"};
};

constexpr auto kByTheService = "granted by the desktop's real-time service";

/// How soon a new sound must be heard, in ms, at the median and at the 95th percentile.
struct HeardWithin {
  double median;
  double p95;
};

struct Grant {
  std::string name;
  ServerKind server;
  bool sessionBus;
  /// What the engine says of the grant, through the protocol that the game speaks to PulseAudio.
  std::string said;
  /// Through PulseAudio's protocol, and through a way of PipeWire's own.
  HeardWithin pulse;
  HeardWithin native;
};

/// Whether, by PipeWire's account in `dump` (pw-dump's), `process` is a client of its own, and
/// not only one through its PulseAudio protocol, as `heard-late`'s recorder is; none when it is
/// no client at all.
std::optional<bool> PlaysNatively(const std::string& dump, pid_t process) {
  const auto objects = nlohmann::json::parse(dump, nullptr, false);
  if (!objects.is_array()) return std::nullopt;
  std::optional<bool> native;
  const auto pid = nlohmann::json::json_pointer("/info/props/application.process.id");
  const auto api = nlohmann::json::json_pointer("/info/props/client.api");
  for (const auto& object : objects) {
    if (object.value("type", "") != "PipeWire:Interface:Client" || !object.contains(pid)) continue;
    const auto& id = object[pid];
    if ((id.is_string() ? id.get<std::string>() : id.dump()) != std::to_string(process)) continue;
    native = native.value_or(false) || !object.contains(api) || object[api] != "pipewire-pulse";
  }
  return native;
}

class ServiceGrants : public AsAPlayer, public testing::WithParamInterface<Grant> {
 protected:
  /// The figures that `heard-late` finds for new sounds, as the player; and whether it played
  /// through PipeWire natively, which its client tells the server.
  std::tuple<nlohmann::json, bool, std::string> NewSounds(const support::RealSoundServer& server,
                                                          const std::string& systemBus) const {
    Words command = AsPlayer("heard-late", Desktop(server, systemBus, GetParam().sessionBus));
    command.insert(command.end(), {"new sounds", "2", "--json", "--new-sounds", "16"});
    ChildProcess program(command);
    bool native = false;
    if (server.Kind() == ServerKind::PipeWire) {
      std::this_thread::sleep_for(2s);
      Words dump{"env"};
      for (const std::string& word : server.Environment()) dump.push_back(word);
      dump.push_back("pw-dump");
      ChildProcess clients(dump);
      clients.Wait();
      const auto seen = PlaysNatively(clients.Output(), program.Pid());
      EXPECT_TRUE(seen) << "PipeWire has no client of heard-late's: " << clients.Output();
      native = seen.value_or(false);
    }
    EXPECT_EQ(program.Wait(), 0) << program.Output();
    for (const std::string& line : Split(program.Output(), "\n")) {
      if (line.starts_with('{')) return {nlohmann::json::parse(line), native, program.Output()};
    }
    ADD_FAILURE() << program.Output();
    return {};
  }
};

TEST_P(ServiceGrants, TheThreadThatMixesIsGrantedAPriorityBelowTheServersOwn) {
  const RealTimeService service(player_, RealTimeService::Polkit::Grants);
  const auto server = support::StartSoundServer(GetParam().server, 44100, 0,
                                                {.user = &player_, .systemBus = service.Address()});
  ChildProcess game(
      AsPlayer("orvanta", Desktop(*server, service.Address(), GetParam().sessionBus)));
  ASSERT_TRUE(home_.ReachHome(game, screen_)) << game.Output();

  // The player may give no thread a real-time priority itself, and has limited the time that one
  // may run unbroken, as the service asks before it grants one.
  const auto limits = ReadFile("/proc/" + std::to_string(game.Pid()) + "/limits");
  ASSERT_TRUE(limits);
  EXPECT_THAT(*limits, testing::ContainsRegex("Max realtime priority +0 +0"));
  EXPECT_THAT(*limits, testing::Not(testing::ContainsRegex("Max realtime timeout +unlimited")));
  const auto mixing = RealTimeThreads(game.Pid());
  std::vector<Scheduling> servers;
  for (const pid_t program : server->Pids()) {
    std::ranges::copy(RealTimeThreads(program), std::back_inserter(servers));
  }
  ASSERT_THAT(servers, testing::Not(testing::IsEmpty())) << "the service grants the server too";
  const int lowest = std::ranges::min(servers, {}, &Scheduling::priority).priority;
  ASSERT_THAT(mixing, testing::Not(testing::IsEmpty())) << game.Output();
  for (const Scheduling& thread : mixing) {
    EXPECT_EQ(thread.policy, SCHED_RR);
    EXPECT_GT(thread.priority, 0);
    EXPECT_LT(thread.priority, lowest) << "above the server's own threads, which drain it";
  }
  PlaysOn(*server, game, "");

  const auto [figures, native, output] = NewSounds(*server, service.Address());
  if (!native) EXPECT_EQ(Count(output, GetParam().said), 1) << output;
  ASSERT_TRUE(figures.contains("newSound")) << figures.dump();
  const HeardWithin within = native ? GetParam().native : GetParam().pulse;
  EXPECT_GE(figures["newSounds"], 12) << figures.dump();
  EXPECT_LT(figures["newSound"]["median"], within.median) << figures.dump();
  EXPECT_LT(figures["newSound"]["p95"], within.p95) << figures.dump();
}

// Through pipewire-pulse the stream holds 60 ms whatever its priority; a way of PipeWire's own
// is to be heard within 10 ms.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ServiceGrants,
    testing::Values(
        Grant{"PulseAudio", ServerKind::PulseAudio, true, kByTheService, {20, 20}},
        // The service lives on the system bus alone.
        Grant{"PulseAudioWithNoSessionBus", ServerKind::PulseAudio, false, kByTheService, {20, 20}},
        Grant{"PipeWire", ServerKind::PipeWire, true, kByTheService, {55, 60}, {10, 12}}),
    [](const auto& info) { return info.param.name; });

/// How the service fails the player.
enum class Failing { Refuses, NotThere, TooLate, NoSystemBus };

struct Refusal {
  std::string name;
  Failing failing;
  /// What the log says of it.
  std::string said;
};

class ServiceRefuses : public AsAPlayer, public testing::WithParamInterface<Refusal> {};

TEST_P(ServiceRefuses, TheGameSaysWhichOnceAndPlaysOn) {
  RealTimeService service(player_,
                          GetParam().failing == Failing::Refuses ? RealTimeService::Polkit::Refuses
                                                                 : RealTimeService::Polkit::Grants,
                          GetParam().failing != Failing::NotThere);
  const support::PulseServer server(44100, {.user = &player_, .systemBus = service.Address()});
  if (GetParam().failing == Failing::TooLate) service.Stall();
  const std::string bus =
      GetParam().failing == Failing::NoSystemBus ? "unix:path=/nonexistent" : service.Address();
  const auto started = std::chrono::steady_clock::now();
  ChildProcess game(AsPlayer("orvanta", Desktop(server, bus, true)));
  ASSERT_TRUE(home_.ReachHome(game, screen_)) << game.Output();
  // The home page comes about 11 s after the start here, a second later when the service is
  // stalled; D-Bus's own deadline would hold the game 25 s more.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "it waited long for the service";
  EXPECT_THAT(RealTimeThreads(game.Pid()), testing::IsEmpty());
  PlaysOn(server, game, GetParam().said);
  EXPECT_EQ(Count(game.Output(), GetParam().said), 1) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ServiceRefuses,
    testing::Values(
        Refusal{"ByPolkit", Failing::Refuses, "the desktop's real-time service said no"},
        Refusal{"NotThere", Failing::NotThere, "the desktop's real-time service is not there"},
        Refusal{"TooLate", Failing::TooLate, "the desktop's real-time service answered too late"},
        Refusal{"NoSystemBus", Failing::NoSystemBus, "there is no system bus"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
