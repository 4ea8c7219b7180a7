#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// The adapter through which the game talks to one advertising network. The base shows nothing.
class AdNetwork : public Component {
 public:
  virtual bool Initialized() const { return false; }
  virtual void init() {}

  virtual bool isAdVideoAvailable() const { return true; }
  virtual void cacheAdVideo() {}
  virtual void showAdVideo(const std::string& /*placeId*/) {}

  virtual bool isInterstitialVideoAvailable() const { return true; }
  virtual void cacheInterstitialVideo() {}
  virtual void showInterstitialVideo(const std::string& /*placeId*/) {}

  virtual void showDebugView() {}
};

}  // namespace game
