/*
 * Passes the game's ad calls to the platform's service, and the service's signals to `AdsAgent`.
 * `init` starts the service and subscribes to it, once. Detail is dropped both ways: placement
 * names are not passed on, and of what the signals carry only the description of a failed load is
 * kept. `cacheAdVideo` keeps its empty base version, so asking for a rewarded video to load does
 * nothing here.
 */
#include "game/ads/ad_mediation_network.h"

#include "game/ads/ads_agent.h"
#include "platform/services.h"

namespace game {
namespace {

platform::AdMediation& Service() { return *platform::Services::Current().ads; }

}  // namespace

void AdMediationNetwork::init() {
  // A second subscription would hand each report to the agent twice.
  if (initialized) return Log::Error("The ad service is already initialised");
  Service().Initialize(
      {.appKey = androidAppKey, .userId = platform::Services::Current().device->Id()});
  Subscribe();
  initialized = true;
}

void AdMediationNetwork::Subscribe() {
  platform::AdMediation& ads = Service();
  const auto forward = [this](auto& signal, void (AdsAgent::*event)()) {
    // Takes and ignores whatever the signal carries, so signals with different arguments can share
    // it. The agent is looked up when the signal fires, so it must exist by then, not at the time
    // of subscribing.
    signal.Add(*this, [event](const auto&...) { (*AdsAgent::instance.*event)(); });
  };
  forward(ads.onInterstitialReady, &AdsAgent::InterstitialAdReadyEvent);
  forward(ads.onInterstitialOpened, &AdsAgent::InterstitialAdOpenedEvent);
  forward(ads.onInterstitialShowFailed, &AdsAgent::InterstitialAdShowFailedEvent);
  forward(ads.onInterstitialClicked, &AdsAgent::InterstitialAdClickedEvent);
  forward(ads.onInterstitialClosed, &AdsAgent::InterstitialAdClosedEvent);
  forward(ads.onRewardedOpened, &AdsAgent::RewardedVideoAdDidOpen);
  forward(ads.onRewarded, &AdsAgent::RewardedVideoAdRewardedEvent);
  forward(ads.onRewardedClicked, &AdsAgent::RewardedVideoClickedEvent);
  forward(ads.onRewardedClosed, &AdsAgent::RewardedVideoAdClosedEvent);
  forward(ads.onRewardedShowFailed, &AdsAgent::RewardedVideoAdShowFailedEvent);
  ads.onInterstitialLoadFailed.Add(*this, [](const std::string& description) {
    AdsAgent::instance->InterstitialAdLoadFailedEvent(description);
  });
}

bool AdMediationNetwork::isAdVideoAvailable() const { return Service().IsRewardedAvailable(); }

void AdMediationNetwork::showAdVideo(const std::string&) { Service().ShowRewarded(); }

bool AdMediationNetwork::isInterstitialVideoAvailable() const {
  return Service().IsInterstitialReady();
}

void AdMediationNetwork::cacheInterstitialVideo() { Service().LoadInterstitial(); }

void AdMediationNetwork::showInterstitialVideo(const std::string&) { Service().ShowInterstitial(); }

void AdMediationNetwork::showDebugView() { Log::Error("The ad service has no debug view"); }

// The service is paused while the game is out of focus and resumed on its return.
void AdMediationNetwork::OnFocus(bool focused) { Service().SetPaused(!focused); }

}  // namespace game
