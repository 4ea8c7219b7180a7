#pragma once

#include <string>

#include "game/ads/ad_network.h"
#include "game/prelude.h"

namespace game {

/// Drives the platform's ad service, and hands its reports to the agent.
class AdMediationNetwork final : public AdNetwork {
 public:
  bool Initialized() const override { return initialized; }
  void init() override;
  bool isAdVideoAvailable() const override;
  void showAdVideo(const std::string& placeId) override;
  bool isInterstitialVideoAvailable() const override;
  void cacheInterstitialVideo() override;
  void showInterstitialVideo(const std::string& placeId) override;
  void showDebugView() override;

  /// From the settings; empty by default, and never logged.
  std::string androidAppKey;
  bool initialized = false;

 private:
  void OnFocus(bool focused) override;
  void Subscribe();
};

}  // namespace game
