#include "engine/window/real_time_priority.h"

#include <dbus/dbus.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
namespace {

/// Above every ordinary thread, software GL's rasteriser among them, and below the sound server's
/// own threads (a desktop's PulseAudio runs at 5, PipeWire's higher), which must drain what we
/// write: on either road, since the desktop's service would grant up to 20. Round-robin, so that a
/// thread of ours that loops cannot hold a core for itself.
constexpr int kPriority = 4;
/// How long the desktop's service may take over each question, polkit's answer included: a local
/// one answers in milliseconds, and the game waits for it as it starts.
constexpr int kDeadlineMs = 1000;

constexpr auto kService = "org.freedesktop.RealtimeKit1";
constexpr auto kObject = "/org/freedesktop/RealtimeKit1";

struct Closed {
  void operator()(DBusConnection* bus) const {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Bus = std::unique_ptr<DBusConnection, Closed>;
using Message = std::unique_ptr<DBusMessage, Closed>;

/// A D-Bus error, freed with its scope.
struct Error : DBusError {
  Error() { dbus_error_init(this); }
  Error(const Error&) = delete;
  ~Error() { dbus_error_free(this); }
  bool Is(const char* name) const { return dbus_error_has_name(this, name); }
};

/// The desktop's real-time service, over a connection of our own to the system's bus alone: the
/// service lives there, and a game started with no session bus (over ssh, in a bare X session) is
/// granted all the same. Each question gets an answer or the reason for none, in words that tell
/// a refusal from a service that was never reached.
class RealTimeService {
 public:
  /// False, with the reason, when there is no system bus.
  bool Connect() {
    Error error;
    bus_.reset(dbus_bus_get_private(DBUS_BUS_SYSTEM, &error));
    if (!bus_) return Refuse("there is no system bus to reach the desktop's service", error);
    // The game goes on when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus_.get(), false);
    return true;
  }

  /// One of the service's integer properties.
  std::optional<int64_t> Property(const char* name) {
    Message ask(dbus_message_new_method_call(kService, kObject, DBUS_INTERFACE_PROPERTIES, "Get"));
    const char* interface = kService;
    dbus_message_append_args(ask.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name,
                             DBUS_TYPE_INVALID);
    const Message reply = Call(ask.get());
    if (!reply) return std::nullopt;
    DBusMessageIter answer, value;
    if (!dbus_message_iter_init(reply.get(), &answer) ||
        dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_VARIANT) {
      return Malformed(name);
    }
    dbus_message_iter_recurse(&answer, &value);
    switch (dbus_message_iter_get_arg_type(&value)) {
      case DBUS_TYPE_INT32: {
        dbus_int32_t number = 0;
        dbus_message_iter_get_basic(&value, &number);
        return number;
      }
      case DBUS_TYPE_INT64: {
        dbus_int64_t number = 0;
        dbus_message_iter_get_basic(&value, &number);
        return number;
      }
      default: return Malformed(name);
    }
  }

  /// Asks for round-robin scheduling at `priority` for the calling thread.
  bool MakeRealTime(int priority) {
    Message ask(
        dbus_message_new_method_call(kService, kObject, kService, "MakeThreadRealtimeWithPID"));
    const dbus_uint64_t process = getpid();
    const dbus_uint64_t thread = gettid();
    const dbus_uint32_t asked = priority;
    dbus_message_append_args(ask.get(), DBUS_TYPE_UINT64, &process, DBUS_TYPE_UINT64, &thread,
                             DBUS_TYPE_UINT32, &asked, DBUS_TYPE_INVALID);
    return Call(ask.get()) != nullptr;
  }

  const std::string& Refusal() const { return refusal_; }

 private:
  Message Call(DBusMessage* ask) {
    Error error;
    Message reply(dbus_connection_send_with_reply_and_block(bus_.get(), ask, kDeadlineMs, &error));
    if (reply) return reply;
    if (error.Is(DBUS_ERROR_SERVICE_UNKNOWN) || error.Is(DBUS_ERROR_NAME_HAS_NO_OWNER)) {
      Refuse("the desktop's real-time service is not there", error);
    } else if (error.Is(DBUS_ERROR_NO_REPLY) || error.Is(DBUS_ERROR_TIMEOUT)) {
      Refuse("the desktop's real-time service answered too late", error);
    } else {
      // The service's own refusal, polkit's among them, or one of its limits.
      Refuse("the desktop's real-time service said no", error);
    }
    return nullptr;
  }

  bool Refuse(std::string_view why, const DBusError& error) {
    refusal_ = std::string(why) + " (" + (error.message ? error.message : error.name) + ")";
    return false;
  }

  std::nullopt_t Malformed(const char* name) {
    refusal_ = std::string("the desktop's real-time service said no (no number for ") + name + ")";
    return std::nullopt;
  }

  Bus bus_;
  std::string refusal_;
};

/// The priority that the calling thread runs at, as the system has it.
int Running() {
  sched_param running{};
  sched_getparam(0, &running);
  return running.sched_priority;
}

/// Asks the desktop's service for `kPriority`, or its highest where that is lower. It grants a
/// thread only within a limit on its time on the processor without a pause, which the process
/// must set first.
std::optional<std::string> AskTheService() {
  RealTimeService service;
  if (!service.Connect()) return service.Refusal();
  const auto highest = service.Property("MaxRealtimePriority");
  if (!highest) return service.Refusal();
  const auto timeLimit = service.Property("RTTimeUSecMax");
  if (!timeLimit) return service.Refusal();
  rlimit limit{};
  getrlimit(RLIMIT_RTTIME, &limit);
  const auto most = static_cast<rlim_t>(std::max<int64_t>(*timeLimit, 0));
  if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > most) {
    limit = {.rlim_cur = most, .rlim_max = most};
    if (setrlimit(RLIMIT_RTTIME, &limit) != 0) {
      return std::string("the game could not limit its time at a real-time priority (") +
             std::strerror(errno) + ")";
    }
  }
  if (*highest < 1) return "the desktop's real-time service said no (it grants no priority)";
  if (!service.MakeRealTime(static_cast<int>(std::min<int64_t>(kPriority, *highest)))) {
    return service.Refusal();
  }
  return std::nullopt;
}

}  // namespace

RealTimePriority AskRealTimePriority() {
  // A child of the game, as a program that it opens, starts as an ordinary thread again.
  const sched_param system{.sched_priority = kPriority};
  if (sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &system) == 0) {
    return {.granted = true, .priority = Running(), .how = "granted by the system"};
  }
  const std::string refused = std::strerror(errno);
  const auto serviceRefused = AskTheService();
  if (!serviceRefused) {
    return {.granted = true,
            .priority = Running(),
            .how = "granted by the desktop's real-time service"};
  }
  return {.granted = false, .how = "the system said no (" + refused + "), and " + *serviceRefused};
}

}  // namespace engine
