/*
 * Starts a private system bus, then polkit on it, then, if wanted, the real-time service, each as
 * a child process. The order matters: each program is waited for before the next starts, because
 * the later ones find the earlier over the bus. A rule file in the system's own polkit folder
 * decides the answer for one user, and its name carries the process id, so that a later run can
 * tell whether its owner still lives.
 */
#include "support/real_time_service.h"

#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "engine/base/files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

/// A system bus that lets everyone call everyone: the services on it check who asks themselves.
constexpr auto kBusConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)";

/// What a logged-in session is allowed, or here refused, of the service.
constexpr auto kRule = R"(polkit.addRule(function (action, subject) {{
  if (action.id.indexOf("org.freedesktop.RealtimeKit1.") == 0 && subject.user == "{}") {{
    return polkit.Result.{};
  }}
}});
)";

const std::filesystem::path kRules = "/etc/polkit-1/rules.d";
constexpr std::string_view kRulePrefix = "70-orvanta-test-";

/// Removes the rules of tests that are no longer running.
void RemoveLeftRules() {
  std::error_code error;
  // With an error code the iterator does not throw when the folder cannot be opened; the loop then
  // has no entries.
  for (const auto& entry : std::filesystem::directory_iterator(kRules, error)) {
    const std::string name = entry.path().stem().string();
    if (!name.starts_with(kRulePrefix)) continue;
    // For "70-orvanta-test-1234.rules" the stem leaves "1234", and the rule goes if /proc/1234
    // does not exist.
    const std::string process = name.substr(kRulePrefix.size());
    if (!std::filesystem::exists("/proc/" + process)) std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace

RealTimeService::RealTimeService(const OrdinaryUser& user, Polkit polkit, bool running) {
  // The player reaches the bus's socket in here.
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms(0755));
  const std::string socket = (folder_ / "system_bus_socket").string();
  address_ = "unix:path=" + socket;
  if (!engine::WriteFile(folder_ / "system.conf", fmt::format(kBusConfiguration, socket))) {
    throw std::runtime_error("cannot configure the system bus");
  }
  RemoveLeftRules();
  // The path is set before the file is written, so that a write that fails halfway is cleaned up
  // by the rule's destructor too.
  rule_.path = kRules / fmt::format("{}{}.rules", kRulePrefix, getpid());
  const char* answer = polkit == Polkit::Grants ? "YES" : "NO";
  if (!engine::WriteFile(rule_.path, fmt::format(kRule, user.Name(), answer))) {
    throw std::runtime_error("cannot write " + rule_.path.string());
  }

  bus_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"dbus-daemon", "--config-file=" + (folder_ / "system.conf").string(),
                               "--nofork", "--print-address"});
  // The daemon prints its address when it is listening. After 100 pauses of 20 ms, about 2 s, this
  // gives up with what the daemon has printed.
  for (int attempt = 0; bus_->Output().find(address_) == std::string::npos; ++attempt) {
    if (attempt == 100) throw std::runtime_error("no system bus: " + bus_->Output());
    std::this_thread::sleep_for(20ms);
  }
  const std::string onTheBus = "DBUS_SYSTEM_BUS_ADDRESS=" + address_;
  polkit_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"env", onTheBus, "/usr/lib/polkit-1/polkitd", "--no-debug"});
  Await("org.freedesktop.PolicyKit1", *polkit_);
  if (!running) return;
  // Another of the same user, a desktop's own, would otherwise stop this one at its process limit.
  service_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "env", onTheBus, "/usr/libexec/rtkit-daemon", "--no-limit-resources", "--stderr"});
  Await("org.freedesktop.RealtimeKit1", *service_);
}

RealTimeService::~RealTimeService() {
  // A process under SIGSTOP does not act on a signal such as SIGTERM until it is continued, so it
  // is woken before it is ended.
  if (service_ && stalled_) kill(service_->Pid(), SIGCONT);
  // The reverse of the starting order, so the bus outlasts those that use it.
  service_.reset();
  polkit_.reset();
  bus_.reset();
}

RealTimeService::Rule::~Rule() {
  std::error_code ignored;
  // The path is empty if the constructor failed before naming the rule.
  if (!path.empty()) std::filesystem::remove(path, ignored);
}

void RealTimeService::Stall() {
  if (!service_) return;
  kill(service_->Pid(), SIGSTOP);
  stalled_ = true;
}

std::string RealTimeService::Output() const {
  std::string output = bus_->Output() + polkit_->Output();
  return service_ ? output + service_->Output() : output;
}

void RealTimeService::Await(const std::string& name, const ChildProcess& owner) const {
  // Asks the bus anew each time with a short-lived dbus-send. The pauses alone add up to 100 times
  // 50 ms, or 5 s, before it throws with the owner's output.
  for (int attempt = 0;; ++attempt) {
    ChildProcess ask({"dbus-send", "--bus=" + address_, "--print-reply",
                      "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                      "org.freedesktop.DBus.NameHasOwner", "string:" + name});
    ask.Wait();
    if (ask.Output().find("boolean true") != std::string::npos) return;
    if (attempt == 100) throw std::runtime_error(name + " did not start: " + owner.Output());
    std::this_thread::sleep_for(50ms);
  }
}

}  // namespace support
