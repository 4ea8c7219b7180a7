/*
 * Carries requests for ads to the network and the network's reports back to the manager. An
 * interstitial is loaded 3 s after the start and again once one closes, fails to show or is found
 * missing, through `Prepare`, which holds the single loading task. The last interstitial type
 * asked for is remembered, because the network's plain reports name no placement. `mAdNetwork`
 * must be set before `OnStart`, and `mManager` before the first report.
 */
#include "game/ads/ads_agent.h"

#include "game/ads/ad_network.h"
#include "game/ads/ads_manager.h"

namespace game {
namespace {

constexpr float kFirstLoadDelay = 3;
constexpr float kRetryDelay = 3;

// The names stand in the order of `AdType`, whose value is the index; a new type needs its name at
// the same place.
std::string Name(AdType type) {
  constexpr const char* kNames[] = {"NONE", "DefaultRewardedVideo", "DefaultInterstitial"};
  return kNames[static_cast<int>(type)];
}

void LogRewardedState() { Log::Info("Ad Set state ...."); }

}  // namespace

void AdsAgent::OnCreate() {
  if (!instance) instance = this;
}

void AdsAgent::OnStart() {
  mAdNetwork->init();
  Prepare(kFirstLoadDelay, true);
}

void AdsAgent::SetAdsManager(AdsManager& manager) { mManager = manager; }

void AdsAgent::Prepare(float delay, bool isFirstLoad) {
  // A load still waiting out its delay is dropped, so that it does not come on top of the new one.
  mCoroutine.Stop();
  mCoroutine = StartTask(PrepareVideo(delay, isFirstLoad));
}

Task AdsAgent::PrepareVideo(float delay, bool isFirstLoad) {
  if (!mAdNetwork->Initialized()) co_await NextFrame();
  if (delay > 0) co_await WaitSeconds(delay);
  mAdNetwork->cacheInterstitialVideo();
  // Later rewarded videos are asked for when one closes, is skipped or is found missing.
  if (isFirstLoad && !IsAdVideoAvailable()) mAdNetwork->cacheAdVideo();
}

void AdsAgent::ShowRewardAds(AdType type, bool wait) {
  if (IsAdVideoAvailable()) {
    mAdNetwork->showAdVideo(Name(type));
    mRewardType = type;
    Log::Info("(GameLog)=>展示奖励视频 {0}", Name(type));
    return;
  }
  mAdNetwork->cacheAdVideo();
  // Passing false keeps the retry from planning another.
  if (wait) After(kRetryDelay, [this] { ShowRewardAds(mRewardType, false); });
}

void AdsAgent::ShowInterstitialVideo(AdType type, const std::function<void()>& callback) {
  // Noted even when nothing can be shown, since the load that follows reports under this name.
  mInterstitialType = type;
  if (!IsInterstitialReady()) {
    Log::Info("(GameLog)=>展示激励视频失败 {0}", Name(type));
    return Prepare(0, false);
  }
  mAdNetwork->showInterstitialVideo(Name(type));
  Log::Info("(GameLog)=>展示奖励视频 {0}", Name(type));
  // Runs once the ad has been asked to show, not when it opens or closes.
  if (callback) callback();
}

void AdsAgent::ShowDebugView() { mAdNetwork->showDebugView(); }

bool AdsAgent::IsAdVideoAvailable() const { return mAdNetwork->isAdVideoAvailable(); }

bool AdsAgent::IsInterstitialReady() const { return mAdNetwork->isInterstitialVideoAvailable(); }

void AdsAgent::InterstitialAdReadyEvent() {
  Log::Info("(AdsManager) InterstitialAdReadyEvent");
  mManager->ActionForIntsLoadSuccess(Name(mInterstitialType));
}

void AdsAgent::InterstitialAdLoadFailedEvent(const std::string& description) {
  Log::Info("(AdsManager) InterstitialAdLoadFailedEvent");
  mManager->ActionForIntsLoadFail(Name(mInterstitialType), description);
}

// `AdLoadPanel` looks at this flag to learn that the ad has come, and then closes.
void AdsAgent::InterstitialAdOpenedEvent() { mManager->didShowSuccess = true; }

void AdsAgent::InterstitialAdShowFailedEvent() {
  Prepare(0, false);
  mManager->OnOpenAdsFailed();
}

void AdsAgent::InterstitialAdClickedEvent() {
  // Fills in the remembered name and joins the path of networks that name the placement.
  InterstitialAdClickedEvent(Name(mInterstitialType), "");
}

void AdsAgent::InterstitialAdClosedEvent() {
  Prepare(0, false);
  InterstitialAdClosedEvent(Name(mInterstitialType), "");
}

void AdsAgent::InterstitialAdShowEvent(const std::string& placeId, const std::string&) {
  Log::Info("(AdsManager) InterstitialAdShowEvent {}", placeId);
}

void AdsAgent::InterstitialAdClickedEvent(const std::string& placeId, const std::string&) {
  Log::Info("(AdsManager) InterstitialAdReadyEvent");
  mManager->ActionForInterstitialDidClick(placeId);
}

void AdsAgent::InterstitialAdClosedEvent(const std::string&, const std::string&) {
  Log::Info("(AdsManager) InterstitialAdClosedEvent");
  mManager->ActionForInterstitialDidClose();
}

void AdsAgent::RewardedVideoAdDidOpen() {
  LogRewardedState();
  mManager->ActionForSdkRewardDidOpen();
}

void AdsAgent::RewardedVideoAdRewardedEvent() {
  LogRewardedState();
  mManager->ActionForSdkRewardDidGiven();
}

void AdsAgent::RewardedVideoClickedEvent() {
  LogRewardedState();
  mManager->ActionForSdkRewardDidClick();
}

void AdsAgent::RewardedVideoAdClosedEvent() {
  LogRewardedState();
  mAdNetwork->cacheAdVideo();
  mManager->ActionForSdkRewardDidClose();
}

void AdsAgent::RewardedVideoAdShowFailedEvent() {
  LogRewardedState();
  mManager->OnOpenAdsFailed();
}

// The manager is not told; a skip only has the next video asked for.
void AdsAgent::RewardedVideoAdSkipped() { mAdNetwork->cacheAdVideo(); }

}  // namespace game
