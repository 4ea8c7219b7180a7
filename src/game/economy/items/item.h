#pragma once

namespace game {

enum class ItemType {
  Diamond,
  Energy,
  Revive,
  /// Counted in hours.
  InfRevive,
  /// Counted in days.
  InfHeart,
  RemoveAD,
  SnowFlower,
};

/// A reward: what it is, and how much of it.
struct ItemGetData {
  ItemType type = ItemType::Diamond;
  int value = 0;

  bool operator==(const ItemGetData&) const = default;
};

}  // namespace game
