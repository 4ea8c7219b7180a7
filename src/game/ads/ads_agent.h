#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"

namespace game {

class AdNetwork;
class AdsManager;

enum class AdType { NONE, DefaultRewardedVideo, DefaultInterstitial };

/// Stands between the ad manager and the network: keeps an interstitial loaded, shows ads when
/// asked, and forwards what the network reports.
class AdsAgent final : public Component {
 public:
  static inline Handle<AdsAgent> instance;

  /// With `wait`, a video that is not there yet is asked for once more 3 s later.
  void ShowRewardAds(AdType type, bool wait);
  void ShowInterstitialVideo(AdType type, const std::function<void()>& callback = {});
  void ShowDebugView();
  bool IsAdVideoAvailable() const;
  bool IsInterstitialReady() const;
  void SetAdsManager(AdsManager& manager);

  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const std::string& description);
  void InterstitialAdOpenedEvent();
  void InterstitialAdShowFailedEvent();
  void InterstitialAdClickedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAdDidOpen();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoClickedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent();

  // For networks that name the placement in their reports, or report a skip.
  void InterstitialAdShowEvent(const std::string& placeId, const std::string& msg);
  void InterstitialAdClickedEvent(const std::string& placeId, const std::string& msg);
  void InterstitialAdClosedEvent(const std::string& placeId, const std::string& msg);
  void RewardedVideoAdSkipped();

  AdType mRewardType = AdType::NONE;
  AdType mInterstitialType = AdType::DefaultInterstitial;
  Handle<AdNetwork> mAdNetwork;
  Handle<AdsManager> mManager;
  TaskHandle mCoroutine;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Prepare(float delay, bool isFirstLoad);
  Task PrepareVideo(float delay, bool isFirstLoad);
};

}  // namespace game
