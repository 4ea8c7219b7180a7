/*
 * Gets the time from network services and compares it with the device's clock. GetTime starts
 * GetServerTime on the shared component; that awaits AskInTurn, which goes down the table of
 * services and passes the first answer to Read for parsing. Read may call KeepOffset, which
 * settles the offset for the run. FinishCheck takes a result, resets expired limits and notifies
 * the listeners.
 */
#include "game/services/net_time.h"

#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"
#include "game/services/time_answers.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Addresses;
using platform::Services;

struct TimeService {
  std::string Addresses::* address;
  std::optional<DateTime> (*parse)(std::string_view answer);
  /// Stands before an unreadable answer in the analytics event.
  const char* tag;
  bool setsOffset;
  bool logsAnswer;
};

// The services are asked in this order. Member pointers name the addresses, so the table is
// constant while the addresses are read when needed.
constexpr TimeService kTimeServices[] = {
    {&Addresses::worldTime, ParseWorldTime, "wta+", false, false},
    {&Addresses::sysTime, ParseSysTime, "sn+", true, false},
    {&Addresses::timestamp, ParseTimestamp, "tb+", true, true},
};

constexpr const char* kOffsetKey = "TimeOffset";
constexpr int64_t kMostAnswerBytes = 4096;
constexpr float kAnswerSeconds = 10;
constexpr double kMostHoursApart = 1;

void KeepOffset(DateTime serverTime) {
  if (std::exchange(NetTime::timeOffsetInited, true)) return;
  platform::KeyValueStore& store = *Services::Current().store;
  const std::optional<int64_t> stored = ParseInt64(store.Get<std::string>(kOffsetKey, ""));
  // A stored offset wins over a fresh one. With the server at 12:00 and the device at 11:50 the
  // fresh offset is plus 10 minutes, and server time less the offset gives device time.
  NetTime::timeOffset = stored ? TimeSpan{*stored} : serverTime - DateTime::Now();
  store.Set(kOffsetKey, std::to_string(NetTime::timeOffset.ticks));
}

std::optional<DateTime> Read(const TimeService& service, const std::string& answer) {
  if (service.logsAnswer) Log::Info("A time service answers {}", answer);
  const std::optional<DateTime> time = service.parse(answer);
  if (!time) {
    Log::Warning("A time service's answer cannot be read");
    PushEventButton::PushEvent(PushEventType::NetTimeFailed, {{"r", service.tag + answer}});
    return std::nullopt;
  }
  Log::Info("The server's time is {}", time->ToString());
  if (!service.setsOffset) return time;
  KeepOffset(*time);
  if (Facade::LogEnabled()) {
    Log::Info("The server's time less the offset is {}", (*time - NetTime::timeOffset).ToString());
  }
  return time;
}

Async<std::optional<DateTime>> AskInTurn() {
  const Services& services = Services::Current();
  for (const TimeService& service : kTimeServices) {
    const std::string& address = services.addresses.*service.address;
    if (address.empty()) continue;
    const auto answer = services.network->Fetch(address, kMostAnswerBytes);
    if (co_await answer.Within(kAnswerSeconds) && answer.Outcome()) {
      // An answer that arrives but cannot be read ends the search too; only an empty address, a
      // failed fetch or 10 s without an answer leads to the next service.
      co_return Read(service, *answer.Outcome());
    }
  }
  co_return std::nullopt;
}

}  // namespace

NetTime& NetTime::Instance() {
  if (!ins) {
    Object& object = Object::Create("NetTime");
    object.KeepAcrossScenes();
    ins = object.Add<NetTime>();
  }
  return *ins;
}

void NetTime::GetTime(Callback callback) {
  NetTime& clock = Instance();
  clock.StartTask(clock.GetServerTime(std::move(callback)));
}

Task NetTime::GetServerTime(Callback callback) {
  requesting = true;
  co_await NextFrame();
  const std::optional<DateTime> time = co_await AskInTurn();
  // Cleared before the callback runs, so the callback does not find its own request still pending.
  requesting = false;
  callback(time.has_value(), time.value_or(DateTime::Now()));
}

void NetTime::FinishCheck(bool answered, DateTime time) {
  requesting = false;
  Facade& facade = Game();
  if (answered && time.Ticks() > facade.ExpirationTime4Heart) facade.ResetExpirationTime4Heart();
  if (answered && time.Ticks() > facade.ExpirationTime4Revive) facade.ResetExpirationTime4Revive();
  // The clocks may differ by up to an hour in either direction: 59 minutes agree, 61 do not.
  const bool agreed = std::abs((time - DateTime::Now()).TotalHours()) <= kMostHoursApart;
  _sync = answered && agreed;
  onRequestFinish(answered, _sync);
  // A listener hears of one check and must be added again for the next.
  onRequestFinish.Clear();
}

}  // namespace game
