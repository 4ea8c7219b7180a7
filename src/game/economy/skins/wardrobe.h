#pragma once

#include "game/economy/skins/skin_config.h"
#include "game/prelude.h"

namespace game {

/// Which skins the player owns and wears. An unknown skin is logged and changes nothing.
class Wardrobe {
 public:
  /// The store's rows, in table order.
  std::vector<Handle<Object>> Skins;

  /// Null when there is none.
  SkinConfig::Data* GetSkin(int newid) const;
  /// Both give -1 for an unknown name.
  int SkinId(std::string_view name) const;
  int Skinnum(std::string_view name) const;
  Template SkinUI(int index) const;

  void SetSelectSkin(const std::string& name);
  std::string GetSeleSkin() const;
  void SelectSkinAndChangeUI(int id);

  void UnlockSkinSuccess(const std::string& ID);
  void UnlockSkinBySaveData(const std::string& ID);
  void LockSkinByVIP(const std::string& ID);
  /// Offers a festival skin that is not owned for diamonds.
  void LockSkin(const std::string& ID);
  /// Grants the skin whose ad was just watched.
  void BuySkinByAd();
  /// Refreshes the snowflake progress of the festival skins.
  void TryUnlockSkin();

  bool StorePanelActive() const;
};

}  // namespace game
