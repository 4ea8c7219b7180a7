#pragma once

#include "game/prelude.h"

#include "game/economy/festival/festival_tables.h"

namespace game {

/// A gift's picture, with its amount where it has one.
class UIIconItem final : public Component {
 public:
  Handle<Image> mImage;
  Handle<Text> mText;

  void SetData(const std::string& text);
};

/// One gift of the festival's shop.
class UIGiftItem final : public Component {
 public:
  Handle<Object> ImageGift;
  Handle<Object> BtnDisable, BtnGet, BtnFree;
  Handle<Object> ImageLimit;
  Handle<Object> HasGeted;
  /// The balance against the threshold, on the two buttons that show it.
  Handle<Text> TextSnow, TextSnow2;

  /// `onAcion` runs after a free gift is taken.
  void InitData(const GiftData::Data& data, int state, int snow, std::function<void()> onAcion);
  void OnClickGet();

 private:
  void OnCreate() override;
  void Redraw(bool taken);

  GiftData::Data mData;
  Handle<UIIconItem> mIconItem;
  int mSnowNum = 0;
  std::function<void()> onClickAction;
};

/// The festival's gift shop, where snowflakes are shown and never spent.
class BuyGiftPanel final : public Component {
 public:
  Handle<Object> mShowPanel;
  bool mIsShow = false;
  std::vector<Handle<UIGiftItem>> mGiftItemList;
  Handle<Text> snowNum;

  void Show();
  void Hide();
  void InitData(const std::vector<GiftData::Data>& datas);
  void Initdatas();
  void UpdateSnow();
  void OnClickClose();
  /// Goes on to the ranking.
  void OnClickPress();

 private:
  void OnCreate() override;
};

}  // namespace game
