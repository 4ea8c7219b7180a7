#pragma once

#include <string>

#include "engine/base/signal.h"

namespace platform {

/// A source of rewarded and interstitial ads. It reports on the game's thread and never from inside
/// the call that asked. Each request to show ends in exactly one "closed" or "show failed".
class AdMediation {
 public:
  struct Options {
    /// A secret: never log it.
    std::string appKey;
    std::string userId;
  };

  engine::Signal<> onRewardedOpened;
  engine::Signal<> onRewarded;
  engine::Signal<> onRewardedClicked;
  engine::Signal<> onRewardedClosed;
  engine::Signal<const std::string&> onRewardedShowFailed;

  engine::Signal<> onInterstitialReady;
  engine::Signal<const std::string&> onInterstitialLoadFailed;
  engine::Signal<> onInterstitialOpened;
  engine::Signal<> onInterstitialClicked;
  engine::Signal<> onInterstitialClosed;
  engine::Signal<const std::string&> onInterstitialShowFailed;

  virtual ~AdMediation() = default;

  /// Starts both kinds of ad, with rewards reported to the game itself.
  virtual void Initialize(const Options& options) = 0;
  /// The player has left the game, or has come back to it.
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace platform
