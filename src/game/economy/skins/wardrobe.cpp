/*
 * Keeps the profile's owned and selected skins in step with what the store's rows show. Ids that
 * arrive as text pass through KnownSkin; MakeOwned and TakeAway then write the profile and redraw
 * the row. The rows must have been built by StorePanel::InitShowSkinButton before one is redrawn,
 * since RowOf follows the handle stored there without a check.
 */
#include "game/economy/skins/wardrobe.h"

#include "game/economy/context.h"
#include "game/economy/skins/skin_manger.h"
#include "game/economy/skins/store_panel.h"

namespace game {
namespace {

using Skin = SkinConfig::Data;
using BuyType = SkinConfig::SkinBuyType;

std::vector<Skin>& AllSkins() { return Game().skinConfig->dataList; }

SkinManger& RowOf(const Skin& skin) { return *skin.transform->Get<SkinManger>(); }

bool Owned(const Skin& skin) { return Profile().GetSkin(skin.name) == 1; }

// Text that is not a number ends up like an unknown id: a warning and null.
const Skin* KnownSkin(const std::string& id) {
  const auto number = ParseInt(id);
  const Skin* skin = number ? Game().GetSkin(*number) : nullptr;
  if (!skin) Log::Warning("There is no skin {}", id);
  return skin;
}

// True means that the id is known, not that the skin is new: granting an owned skin succeeds
// again.
bool MakeOwned(const std::string& id) {
  const Skin* skin = KnownSkin(id);
  if (!skin) return false;
  Profile().SetSkin(skin->name, 1);
  RowOf(*skin).ShowOwned();
  return true;
}

// Leaves the selection alone, so a caller has to move a player who wears this skin to another one.
void TakeAway(const Skin& skin, BuyType wayBack) {
  Profile().SetSkin(skin.name, 0);
  RowOf(skin).ShowOffer(wayBack);
}

}  // namespace

Skin* Wardrobe::GetSkin(int newid) const { return Game().skinConfig->GetSkinDateByID(newid); }

int Wardrobe::SkinId(std::string_view name) const {
  const Skin* skin = Game().skinConfig->GetSkinDataByName(name);
  return skin ? skin->newid : -1;
}

// The place in the table, which is what SkinUI takes, and not the id: "Comet" has place 2 but id
// 1.
int Wardrobe::Skinnum(std::string_view name) const {
  const Skin* skin = Game().skinConfig->GetSkinDataByName(name);
  return skin ? skin->num : -1;
}

Template Wardrobe::SkinUI(int index) const {
  return index >= 0 && index < std::ssize(AllSkins()) ? AllSkins()[index].uiPfb : Template();
}

void Wardrobe::SetSelectSkin(const std::string& name) { Profile().SetSelectedSkin(name); }

std::string Wardrobe::GetSeleSkin() const { return Profile().SelectedSkin(); }

void Wardrobe::SelectSkinAndChangeUI(int id) {
  const Skin* chosen = KnownSkin(std::to_string(id));
  if (!chosen) return;
  SetSelectSkin(chosen->name);
  // The match is by address, so both sides must refer into the same list; a copied skin would
  // never be equal.
  for (const Skin& skin : AllSkins()) RowOf(skin).ShowEquipped(&skin == chosen);
}

void Wardrobe::UnlockSkinSuccess(const std::string& ID) {
  if (MakeOwned(ID)) Report(PushEventType::Unlock_Skin, {{"Skin", ID}});
}

void Wardrobe::UnlockSkinBySaveData(const std::string& ID) { MakeOwned(ID); }

void Wardrobe::LockSkinByVIP(const std::string& ID) {
  if (const Skin* skin = KnownSkin(ID)) TakeAway(*skin, BuyType::Money);
}

void Wardrobe::LockSkin(const std::string& ID) {
  const Skin* skin = KnownSkin(ID);
  if (skin && !Owned(*skin)) TakeAway(*skin, BuyType::Diamond);
}

void Wardrobe::BuySkinByAd() {
  // Clearing the target as it is read lets one ad grant one skin.
  const auto button = std::exchange(StorePanel::skinAdTarget, nullptr);
  if (!button) return Log::Warning("No skin was waiting for an ad");
  UnlockSkinSuccess(std::to_string(button->GetInParents<SkinManger>()->newID));
}

void Wardrobe::TryUnlockSkin() {
  for (const Skin& skin : AllSkins()) {
    if (skin.buyType != BuyType::Fest_Snow || Owned(skin)) continue;
    // With 90 snowflakes, "Snowman" is given 90 and 150.
    RowOf(skin).ShowSnowProgress(Profile().SnowFlower(), skin.value);
  }
}

bool Wardrobe::StorePanelActive() const { return Panels().storePanel->Owner().ActiveSelf(); }

}  // namespace game
