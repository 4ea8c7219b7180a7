/*
 * Builds the store page and fills it with a row for each skin. The template lays the fixed banners
 * and the heading into a scrolled list and starts hidden; InitShowSkinButton later adds the rows
 * and sets the list's height. Buttons pass their clicks on to the game, while Update keeps
 * swapping the VIP and item shop banners.
 */
#include "game/economy/skins/store_panel.h"

#include "game/economy/context.h"
#include "game/economy/skins/skin_manger.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

constexpr float kRowLeft = 24;

template <class Widget>
Widget Below(const Widget& widget, float top) {
  return widget.At(kit::kTopLeft, kRowLeft, -top);
}

void BuildStorePanel(Object& root) {
  auto& panel = root.Add<StorePanel>();
  // The list runs on under the tab bar, so that its last row comes to rest just above that.
  const auto list = kit::ScrollArea(kit::Screen(root)).Fill({12, 150, -12, -330});
  const auto content = list.Content();
  panel.skinParentNode = content;

  const auto vip =
      Below(Banner(content, art::kVip, "Become a VIP", "vip_hint", 260), 16).Named("ToVIP");
  vip->style = kSpecialCardStyle;
  kit::PrimaryButton(vip, "Get")
      .Small()
      .At(kit::kRight, -28)
      .OnClick(panel, &StorePanel::ShowVipPanel);
  panel.ToVIP = vip;

  // Takes the very spot of the VIP banner, as only one of the two is meant to be seen at a time.
  const auto shop =
      Below(Banner(content, art::kManyDiamonds, "Item shop", "item_shop_hint", 260), 16);
  shop->style = kSpecialCardStyle;
  kit::PrimaryButton(shop, "Get").Small().At(kit::kRight, -28).OnClick(panel, [] {
    Game().ShowBuyDiamondPanel();
  });
  panel.FirstBuy = shop.Named("FirstBuy").Hidden();

  const auto revives =
      Below(Banner(content, art::kSomeRevives, "Revives", {}, 180), 300).Named("Revives");
  // Picked before the button is added, because the count is found as the banner's last Text and
  // the button brings a label of its own.
  panel.ReviveNum = *revives.GetObject().GetAllInChildren<Text>().back();
  panel.ToBuyItemPanel = kit::QuietButton(revives, "Get")
                             .Small()
                             .At(kit::kRight, -28)
                             .OnClick(panel, &StorePanel::ShowBuyRevivePanel);

  Heading(content, "Skins").At(kit::kTopLeft, kRowLeft + 12, -512);
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_StorePanelRoot", BuildStorePanel);

}  // namespace

void StorePanel::InitShowSkinButton(PlayerData& playerData,
                                    std::vector<SkinConfig::Data>& dataList) {
  const auto count = static_cast<float>(dataList.size());
  for (auto& skin : dataList) {
    const bool vip = skin.buyType == SkinConfig::SkinBuyType::Money;
    Object& object =
        Instantiate(vip ? "pfb_SkinButtonVIP" : "pfb_SkinButton", &skinParentNode->Owner());
    // Rows are placed from the bottom edge: with 14 skins, num 0 sits at 15 * 270 = 4050 and num
    // 13 at 2 * 270 = 540. This needs nums that run from 0 without gaps.
    kit::Place(object).At(kit::kBottomLeft, kRowLeft, (count + 1 - skin.num) * kRowPitch);
    // Wardrobe reaches the row through this handle, so it must be set before a skin is locked,
    // unlocked or selected.
    skin.transform = object;
    Game().Skins.push_back(object);

    SkinManger& row = *object.Get<SkinManger>();
    row.Init(skin);
    // Init draws the skin as not owned, so this has to follow it.
    if (playerData.GetSkin(skin.name) == 1) row.ShowOwned();
  }
  skinParentNode->SetSize({1080, (count + 3.5f) * kRowPitch + 183});
}

void StorePanel::UpdateReviveConisText(int value) {
  ReviveNum->SetText(fmt::format("{}/40", value));
}

// The 1 picks the entry in the VIP panel's event table, and false leaves out the "not today" box.
void StorePanel::ShowVipPanel() { Game().ShowVipPanel(false, 1, ""); }

void StorePanel::ShowBuyRevivePanel() { Game().ShowBuyEnergyPanel(); }

void StorePanel::UnlockSkinUI(std::string_view skinName) {
  // Both parts are destroyed, not hidden; one that is no longer found is passed over.
  for (const char* part : {"LockedIcon", "BuyButton"}) {
    Object* object = skinParentNode->Owner().Find(fmt::format("{}/{}", skinName, part));
    if (object) object->Destroy();
  }
}

void StorePanel::Update() {
  ToVIP->SetActive(!Game().IsVIP());
  FirstBuy->SetActive(Game().IsVIP());
}

}  // namespace game
