#pragma once

#include "game/prelude.h"

#include "game/economy/items/item.h"

namespace game {

/// Presents an item that has just been granted.
class CongratulationPanel final : public Component {
 public:
  Handle<Text> congratulationText;
  Handle<Image> icon;
  Handle<Text> GetNum;
  /// The large pictures, and the one that is shown.
  std::vector<Handle<Object>> goods;
  int goodsid = 0;
  /// An icon with an amount, and a line of text.
  std::array<Handle<Object>, 2> hintTypeArray;
  ItemGetData data;

  /// Replaces what is shown, and its close action.
  void Show(ItemGetData item, bool canShowDoubleReward, std::function<void()> closeAction);
  void close();

 private:
  std::function<void()> OnCloseAction;
};

}  // namespace game
