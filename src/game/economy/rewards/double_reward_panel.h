#pragma once

#include "game/prelude.h"

#include "game/economy/items/item.h"

namespace game {

/// Offers an item a second time.
class DoubleRewardPanel final : public Component {
 public:
  ItemGetData data;
  /// Grows to its size over `animLen` seconds.
  Handle<Object> window;
  float animLen = 0.5f;

  void Show(ItemGetData item);
  void OnClickYes();
  void OnClickNo() { Owner().SetActive(false); }
};

/// Shows a button's frames in turn.
class DoubleRewardBtnAnim final : public Component {
 public:
  std::vector<Handle<Object>> goList;
  /// Seconds for each frame.
  float speed = 0.2f;

 private:
  void OnEnable() override { timeCount = 0; }
  void Update() override;

  float timeCount = 0;
  size_t index = 0;
};

/// Hides the reward for as long as the hint is shown.
class DoubleRewardHintPanel final : public Component {
 public:
  Handle<Object> rewardGO;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
