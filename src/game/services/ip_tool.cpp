/*
 * Fetches the player's country code from the geolocation address and hands it to a callback.
 * GetCountryCode starts AskForCountry as a task on an object that is created on first use and kept
 * across scenes.
 */
#include "game/services/ip_tool.h"

#include "game/services/remote_values.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int64_t kMostAnswerBytes = 64 << 10;

// The callback is taken by value, so it lives in the coroutine while the answer is awaited.
Task AskForCountry(IPTool::Callback callback) {
  const platform::Services& services = platform::Services::Current();
  const auto answer = services.network->Fetch(services.addresses.geolocation, kMostAnswerBytes);
  co_await answer.Wait();
  if (!answer.Outcome()) co_return callback(false, "null");
  Result<RemoteValues> record = ParseRemoteValues(*answer.Outcome());
  if (!record) co_return Log::Info("IPJsonData FromJson Failed");
  callback(true, (*record)["countryCode"]);
}

}  // namespace

IPTool& IPTool::Instance() {
  static Handle<IPTool> instance;
  if (!instance) {
    instance = Object::Create("IPTool").Add<IPTool>();
    instance->Owner().KeepAcrossScenes();
  }
  return *instance;
}

void IPTool::GetCountryCode(Callback callback) { StartTask(AskForCountry(std::move(callback))); }

}  // namespace game
