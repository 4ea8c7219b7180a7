#pragma once

#include <string>

#include "game/prelude.h"
#include "game/services/event_names.h"

namespace game {

/// Answers the bus's requests for ads, and covers the screen until one appears or time runs out.
class AdLoadPanel final : public Component {
 public:
  void Init();
  void Show(const std::string& cpCustomId, AdButton adButton, const std::string& addStr4Button);
  void ShowInsAd(const std::string& id);
  void Close();

  Handle<Object> loadAnimGO;

 private:
  void LateUpdate() override;
  void Open(bool interstitial);
  void AwaitAd(float firstLook);
  void WatchShow();
  void WatchReadiness();
  bool AwaitsReadiness() const { return Owner().ActiveSelf() && !waitShow; }

  /// Counts down; the panel looks again when it passes `checkTime`.
  float timeCount = 3;
  float checkTime = 5;
  bool ins = false;
  /// The ad has been asked to show.
  bool waitShow = false;
  std::string _cpCustomId;
  AdButton _adButton = AdButton::NONE;
  std::string _addStr4Button;
};

}  // namespace game
