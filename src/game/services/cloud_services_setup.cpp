/*
 * Starts the cloud services and applies the remote configuration to the player's data. OnCreate
 * subscribes to user changes, signs in if online and starts TaskInit, which checks the
 * dependencies, sets either failed or init, and when online goes on from success to FetchComplete.
 * Both tasks, once the backend has answered, pause until mIsInGame is false, so that the results
 * are not handled in the middle of a stage.
 */
#include "game/services/cloud_services_setup.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"
#include "game/services/remote_values.h"
#include "platform/services.h"

namespace game {

using platform::Services;

Handle<CloudServicesSetup> CloudServicesSetup::Instance() {
  if (!sInstance) Log::Error("The cloud services' set-up object is missing");
  return sInstance;
}

void CloudServicesSetup::OnCreate() {
  sInstance = *this;
  init = failed = false;
  Object::Create(std::string(kServicesObject)).KeepAcrossScenes();

  const Services& services = Services::Current();
  services.cloud->onUserChanged.Add(*this, &CloudServicesSetup::OnUserChanged);
  if (services.network->Online()) services.cloud->SignInAnonymously();
  StartTask(TaskInit());
}

void CloudServicesSetup::OnUserChanged(const std::string& current) {
  // A repeated report of the same user is ignored. Going from one user straight to another logs
  // only the sign-in.
  if (current == user) return;
  if (current.empty()) Log::Info("Signed out {}", user);
  user = current;
  if (!user.empty()) Log::Info("Signed in {}", user);
}

Task CloudServicesSetup::TaskInit() {
  const Services& services = Services::Current();
  const auto check = services.cloud->CheckDependencies();
  co_await check.Wait();
  co_await WaitUntil([this] { return !mIsInGame; });
  if (!check.Outcome()) {
    failed = true;
    Log::Warning("The cloud services are not available: {}", check.Outcome().Reason());
    co_return PushEventButton::PushEvent(PushEventType::CloudServicesSetup, {{"r", "0"}});
  }

  // Analytics must be started before the queue is replayed into it. Storage is set before init, so
  // code that sees init true also finds storage.
  services.cloudAnalytics->Start({}, {});
  queue.Replay(*services.cloudAnalytics);
  storage = &services.cloud->Files();
  init = true;
  PushEventButton::PushEvent(PushEventType::CloudServicesSetup, {{"r", "1"}});
  if (services.network->Online()) co_await FetchComplete();
}

Task CloudServicesSetup::FetchComplete() {
  const auto fetch = Services::Current().cloud->FetchRemoteConfiguration();
  co_await fetch.Wait();
  co_await WaitUntil([this] { return !mIsInGame; });
  // A failed fetch and an unreadable answer both become a failure here, and either one leaves the
  // player's data untouched.
  const Result<RemoteValues> values =
      fetch.Outcome() ? ParseRemoteValues(*fetch.Outcome()) : Failure{fetch.Outcome().Reason()};
  if (Facade::LogEnabled()) {
    Log::Info("The remote configuration's fetch {}",
              values ? "completed" : "failed: " + values.Reason());
  }
  if (!values) co_return;

  Facade& facade = Game();
  ApplyRemoteValues(*values, *facade.playerData);
  if (Facade::LogEnabled()) {
    for (const auto& [key, value] : *values) Log::Info("    {} : {}", key, value);
  }

  // The values are applied at once, but CheckVID has to wait until the facade is initialised.
  co_await WaitUntil([&facade] { return facade.inited; });
  const char* versionKey = Facade::LogEnabled() ? "test_vid2" : "vid2";
  facade.CheckVID(RemoteText(*values, versionKey, facade.playerData->VID2()));
}

}  // namespace game
