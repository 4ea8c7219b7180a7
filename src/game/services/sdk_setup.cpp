/*
 * Starts the outside SDKs, with keys taken from the platform services where one is passed, and
 * then feeds them what the game has to report. The attribution and analytics components raise a
 * static flag and replay their static queue once the SDK is started; the social one reports an
 * activation instead. A new player's first level waits for the Facade, in a task begun after the
 * replay.
 */
#include "game/services/sdk_setup.h"

#include "game/core/shortcuts.h"
#include "game/services/exception_handler.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Services;

constexpr const char* kPackage = "orvanta";

void ReportActivation() { Services::Current().social->Send("activate_app", {}); }

}  // namespace

void SocialSdkSetup::Init() {
  platform::Sdk& sdk = *Services::Current().social;
  if (sdk.Started()) return ReportActivation();
  sdk.Start({}, {});
  InitCallback();
}

void SocialSdkSetup::InitCallback() {
  // Started() is asked again after Start, and its answer decides whether an activation is sent.
  if (!Services::Current().social->Started()) return Log::Info("The social SDK failed to start");
  ReportActivation();
  Log::Info("The social SDK is initialised");
}

void AttributionSetup::Init() {
  const Services& services = Services::Current();
  services.attribution->Start(services.keys.attribution, {{"package", kPackage}});
  inited = true;
  // The waiting events go straight into the SDK, so Start has to come before this.
  queue.Replay(*services.attribution);
}

void AnalyticsSdkSetup::Init() {
  const Services& services = Services::Current();
  services.analytics->Start(services.keys.analytics, {{"channel", Game().Channel()}});
  init = true;
  queue.Replay(*services.analytics);
  StartTask(PushLevel());
}

Task AnalyticsSdkSetup::PushLevel() {
  // CallPushLevel asks the Facade about the player, so the task waits until that is initialised.
  co_await WaitUntil([] { return Game().inited; });
  CallPushLevel();
}

void AnalyticsSdkSetup::CallPushLevel() {
  const Facade& facade = Game();
  if (!facade.IsFirstOpenGame()) return;
  PushEventButton::PushUserLevel(0, facade.GetAllCrown());
  PushEventButton::PushEvent("levelup", {{"u", facade.GetUserInfo()}, {"l", "1"}});
}

void InstallAttributionSetup::OnFocus(bool focused) {
  const Services& services = Services::Current();
  // Losing the focus does nothing; each gain calls Start again, the first time by way of OnStart.
  if (focused) services.installAttribution->Start(services.keys.installAttribution, {});
}

void CrashReportSetup::OnCreate() {
  const Services& services = Services::Current();
  services.crashReporter->Start(services.keys.crashReporting);
  services.crashReporter->CatchCrashes(ExceptionHandler::Folder());
  Log::Info("The crash reporter is started");
}

}  // namespace game
