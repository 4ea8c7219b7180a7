#pragma once

#include "game/home/buttons/stage_button_ui.h"
#include "game/prelude.h"

namespace game {

class LocalizationOverrideExpandText;
class LocalizationTextV2;

/// The button of a stage that is still locked: it shows the diamonds that lie in the stage.
class LockedStageButton : public StageButtonUI {
 public:
  Handle<Text> maxDiamondText;

  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;

 protected:
  static void UnlockByAd(const Stage& stage);
  void Buy(const Stage& stage) const;
};

/// Waits for crowns, and offers one try for an ad.
class StageButtonUnlockByCrownUI : public LockedStageButton {
 public:
  Handle<LocalizationOverrideExpandText> unlockNeedCrownText;
  Handle<LocalizationTextV2> localizationTextV2;
  Handle<Text> stageIDText;
  Handle<Button> tryButton;

  void OnSpawn() override;
  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;
  std::string GetUnlockHintText(const std::string& x) const;
};

/// The same in the hot row.
class StageButtonUnlockByCrownUIHot final : public StageButtonUnlockByCrownUI {};

/// Unlocks for diamonds or for an ad.
class StageButtonUnlockByDiamondUI final : public LockedStageButton {
 public:
  Handle<Text> pricesText;
  Handle<Button> tryButton, buyButton;
  /// The serial number, which only a crown stage shows.
  Handle<Text> musicId;

  void OnSpawn() override;
  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;
};

/// Unlocks for an ad.
class StageButtonUnlockByAD final : public LockedStageButton {
 public:
  Handle<Button> unlockWithADButton;

  void OnSpawn() override;
};

/// Leads to the VIP offer.
class StageButtonUnlockByVIPUI final : public LockedStageButton {
 public:
  Handle<Button> subscriptionButton;

  void OnSpawn() override;
};

/// Waits for snowflakes while the festival lasts, and is for sale after it.
class StageButtonUnlockBySnow final : public LockedStageButton {
 public:
  Handle<Object> Count;
  Handle<Text> snowcount;
  Handle<Button> unlockWithADButton;
  Handle<Text> Trytext;
  /// These take the place of the above once the festival is over.
  Handle<Button> adButton, buyButton;
  Handle<Text> diamondcount;

  void OnSpawn() override;
  void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel) override;
  void UpdateFestUI();

 private:
  void Update() override;
  void FollowFestival();

  /// Kept after the button is given back.
  Handle<Stage> currentstage;
};

}  // namespace game
