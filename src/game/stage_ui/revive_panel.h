#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class LocalizationOverrideExpandText;
class LocalizationTextV2;

/// The offer to go on after a death. It counts down, and then gives way to the result.
class RevivePanel final : public Component {
 public:
  void Pause() { stop = true; }
  void ContinuePlay() { stop = false; }
  /// Starts the countdown again.
  void RePlay();

  Handle<Text> hintText, progressText, timeCountText;
  /// Both spend a revive item; the small one slides in beside the main button.
  Handle<Button> continueButton, continueButtonSmall;
  Handle<Button> continueByRewardButton, continueByDiamondButton, skipButton;
  Handle<Image> progressImage;
  /// The seconds left.
  float timeCount = 0;
  bool stop = false;
  bool showSmallContinueButton = false;
  float smallContinueAnimTime = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void PlaceSmallButton();
  void OnClickItem();
  void OnClickAd();
  void OnClickDiamond();
  void OnClickSkip();
  std::string SecondsLeft() const;
  void ReportRevive(const char* payment) const;
  void ReportAttempt(const char* event, bool accepted) const;

  bool playSmallContinueAnim = false;
  float timeCount4SmallContinueAnim = 0;
};

/// Lets a remote setting choose the wording of the revive button.
class ReviveBtnKeyTest final : public Component {
 public:
  Handle<LocalizationOverrideExpandText> overrideText;
  Handle<LocalizationTextV2> textV2;

 private:
  void OnEnable() override;
};

/// Makes the button that it is on open the shop's revive tab.
class RevivePurchaseButton final : public Component {
  void OnCreate() override;
};

}  // namespace game
