#pragma once

#include "game/prelude.h"

#include "game/economy/unlock/unlock_stage_param.h"

namespace game {

/// A stage that the comeback gift has unlocked.
class ComebackPanelUnlockedStageButton final : public Component {
 public:
  static inline std::string storePrice;

  int id = 0;
  Handle<Text> stageNameText, authorText, price;
  Handle<Image> image;

  void Show(int stageID, const std::string& stageName, const std::string& author,
            SpriteRef musicImage);
  void Hide() { Owner().SetActive(false); }
  void OnClickPlay();

 private:
  void OnStart() override;
};

/// The gift for a player who has been away for over a week.
class OldUserComebackPanel final : public Component {
 public:
  static constexpr int kDiamonds = 750;
  static constexpr int kHearts = 15;
  static constexpr int kStages = 3;

  /// Where the diamonds fly from.
  Handle<Object> diamondTransf;
  std::vector<Handle<ComebackPanelUnlockedStageButton>> stage;

  void Show(const std::vector<UnlockStageParam>& param);
  void ClosePanelAndPlayFlyDiamond();
};

}  // namespace game
