#pragma once

#include "game/prelude.h"

#include "game/economy/skins/skin_config.h"

namespace game {

/// One skin's row in the store.
class SkinManger final : public Component {
 public:
  /// The skin's place in the table, and its id.
  int id = 0;
  int newID = 0;
  /// Holds the live preview.
  Handle<Object> mask;

  /// Fills the row in, as a skin that is not owned.
  void Init(const SkinConfig::Data& skin);
  void ShowOwned();
  void ShowEquipped(bool equipped);
  /// Shows how the skin is got.
  void ShowOffer(SkinConfig::SkinBuyType way);
  void ShowSnowProgress(int snow, int needed);

  void ChanggePlayer(bool ignored);
  void BuySkinByDiamond(int price);
  void ShowGift();
  void WatchAd();
  void OfferVip();

 private:
  void Update() override;
  /// Shows or hides a named child, if the row has it.
  void SetShown(std::string_view path, bool shown) const;
  Text& TextAt(std::string_view path) const;
};

}  // namespace game
