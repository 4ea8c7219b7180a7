#pragma once

#include "game/prelude.h"

#include "game/economy/skins/skin_config.h"

namespace game {

class PlayerData;

/// The menu's store page: the way to VIP and to the item shop, and a row for each skin.
class StorePanel final : public Component {
 public:
  /// The height that one row takes up.
  static constexpr float kRowPitch = 270;

  /// The "Free" button of the row whose ad is running.
  static inline Handle<Object> skinAdTarget;

  /// The scrolled content: four fixed children, then the rows.
  Handle<RectTransform> skinParentNode;
  Handle<Button> ToBuyItemPanel;
  Handle<Text> ReviveNum;
  /// The banner that a VIP sees, and the one that everybody else does.
  Handle<Object> FirstBuy;
  Handle<Object> ToVIP;

  void InitShowSkinButton(PlayerData& playerData, std::vector<SkinConfig::Data>& dataList);
  void UpdateReviveConisText(int value);
  void ShowVipPanel();
  void ShowBuyRevivePanel();
  void UnlockSkinUI(std::string_view skinName);

 private:
  void Update() override;
};

}  // namespace game
