#pragma once

#include "game/prelude.h"

namespace game {

/// The skin table, in store order: the data asset "SkinConfig".
class SkinConfig {
 public:
  enum class SkinBuyType {
    Diamond,
    /// For a rewarded ad.
    Free,
    /// Owned while VIP.
    Money,
    Fest_Snow,
  };

  struct Data {
    /// Also its localization key, and the end of its key in the profile.
    std::string name;
    SpriteRef sprite;
    /// The price: snowflakes for a festival skin, otherwise diamonds.
    int value = 0;
    SkinBuyType buyType = SkinBuyType::Diamond;
    /// The figure in a stage, and its live preview in the store.
    Template pfb;
    Template uiPfb;
    /// The id that rewards and analytics use.
    int newid = 0;
    /// Its place in `dataList`.
    int num = 0;
    /// Its store row.
    Handle<Object> transform;
    bool isnewskin = false;
  };

  static constexpr int kDefaultSkin = 0;
  static constexpr int kVipSkin = 10;
  static constexpr int kFestivalSkins[] = {12, 13};
  /// What a festival skin costs in diamonds once the festival is over.
  static constexpr int kFestivalSkinPrice = 500;

  std::vector<Data> dataList;

  /// Null when there is none.
  Data* GetSkinDataByName(std::string_view name);
  Data* GetSkinDateByID(int id);
};

}  // namespace game
