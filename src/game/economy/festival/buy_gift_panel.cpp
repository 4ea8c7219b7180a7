/*
 * Shows the festival's gifts and hands them out once the snowflake balance reaches each gift's
 * cost. `BuyGiftPanel::Show` fills the rows from `GiftStoreData` and the profile, and a click on a
 * row records the gift as taken before giving the reward. A free gift of snowflakes raises the
 * balance, so it redraws the whole panel through the action passed to each row.
 */
#include "game/economy/festival/buy_gift_panel.h"

#include "game/economy/context.h"
#include "game/economy/festival/festival_store.h"
#include "game/economy/widgets/widgets.h"

namespace game {

void UIIconItem::SetData(const std::string& text) {
  if (mText) mText->SetText(text);
}

void UIGiftItem::OnCreate() { BtnFree->Get<Button>()->onClick.Add(*this, &UIGiftItem::OnClickGet); }

void UIGiftItem::InitData(const GiftData::Data& data, int state, int snow,
                          std::function<void()> onAcion) {
  mData = data;
  mSnowNum = snow;
  onClickAction = std::move(onAcion);
  // Runs at every redraw, so the icon is created once and afterwards only its amount is refreshed.
  if (!mIconItem) mIconItem = Instantiate<UIIconItem>(data.icon, ImageGift.Get());
  if (mIconItem) mIconItem->SetData(fmt::format("x {}", data.num));
  ImageLimit->SetActive(data.limited > 0);
  for (const auto& text : {TextSnow, TextSnow2}) {
    text->SetText(fmt::format("{}/{}", snow, data.cost));
  }
  Redraw(state > 0);
}

// Exactly one of the four objects is shown. At a cost of 30, a balance of 29 shows `BtnDisable`
// and 30 shows `BtnGet`; a free gift ignores the cost.
void UIGiftItem::Redraw(bool taken) {
  const bool free = mData.type == GiftData::kSnow;
  HasGeted->SetActive(taken);
  BtnFree->SetActive(!taken && free);
  BtnDisable->SetActive(!taken && !free && mSnowNum < mData.cost);
  BtnGet->SetActive(!taken && !free && mSnowNum >= mData.cost);
}

void UIGiftItem::OnClickGet() {
  Report(PushEventButton::Name(FestivalEvent::xmas_btn_gift_) + mData.id);
  const bool known = mData.type >= GiftData::kSnow && mData.type <= GiftData::kDiamonds;
  // Reads the balance afresh, since `mSnowNum` dates from the last `InitData`.
  const bool reached = mData.type == GiftData::kSnow || Profile().SnowFlower() >= mData.cost;
  if (!known || !reached || GiftStoreData::GetData(mData.id) > 0) return;

  // Recorded before the reward is given, so another click stops at the check above.
  GiftStoreData::SetData(mData.id, 1);
  Redraw(true);
  // The other kinds return from here. Only a snowflake gift goes on, because it can bring other
  // rows to their threshold.
  switch (mData.type) {
    case GiftData::kSkin: return Game().UnlockSkinSuccess(std::to_string(mData.num));
    case GiftData::kRevives: return Game().ReviveUP(mData.num);
    case GiftData::kDiamonds: return Game().DiamondUP(mData.num);
    default: break;
  }
  Game().SnowUP(mData.num);
  Panels().mBuyGiftPanel->UpdateSnow();
  // A copy, since the action redraws this row and so replaces itself.
  if (const auto action = onClickAction) action();
}

void BuyGiftPanel::OnCreate() {
  Owner().KeepAcrossScenes();
  GiftStoreData::Init();
  GiftStoreData::Reset();
}

void BuyGiftPanel::Show() {
  mShowPanel->SetActive(mIsShow = true);
  Initdatas();
  Game().ClosePlayerItemPanel();
}

void BuyGiftPanel::Hide() {
  mShowPanel->SetActive(mIsShow = false);
  Game().ShowPlayerItemPanel();
}

void BuyGiftPanel::InitData(const std::vector<GiftData::Data>& datas) {
  // Stops at the shorter list: gifts beyond the last row are not shown, and spare rows are left
  // untouched.
  for (size_t i = 0; i < std::min(datas.size(), mGiftItemList.size()); ++i) {
    mGiftItemList[i]->InitData(datas[i], GiftStoreData::GetData(datas[i].id),
                               Profile().SnowFlower(), [this] { Show(); });
  }
  UpdateSnow();
}

void BuyGiftPanel::Initdatas() { InitData(GiftStoreData::mGiftDatas.list); }

void BuyGiftPanel::UpdateSnow() { snowNum->SetText(std::to_string(Profile().SnowFlower())); }

void BuyGiftPanel::OnClickClose() {
  Hide();
  // Free gifts may have changed the balance while the panel was open, so the home page's counter
  // is brought up to date.
  RefreshFestivalWidgets();
  Game().SnowFlowerAdd(0);
}

void BuyGiftPanel::OnClickPress() {
  Report(FestivalEvent::xmas_btn_gift_press);
  Hide();
  Game().ShowFestRankPanel();
  RefreshFestivalWidgets();
}

}  // namespace game
