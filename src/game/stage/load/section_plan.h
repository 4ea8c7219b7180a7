#pragma once

#include "game/prelude.h"

namespace game {

/// Which stretch of a stage a generator is to build, where, and from what.
struct SectionPlan {
  float startTime = 0;
  float endTime = 0;
  float y = 0;
  bool startController = false;
  bool finalController = false;

  /// An empty template leaves its objects out.
  Template pfbTransitionDoor;
  Template pfbCrown;
  Template pfbDiamond;
  Template pfbRevivePoint;
};

/// The tag of the door between two sections.
inline constexpr std::string_view kDoorTag = "StageTransition";
/// The tag of the root objects that make up a built stage.
inline constexpr char kStageTag[] = "Stage";

/// One instance of `item` at each position; none for an empty template.
template <class T>
std::vector<Handle<T>> PlaceAll(const Template& item, std::span<const Vec2> positions,
                                Object& parent) {
  std::vector<Handle<T>> placed;
  if (!item) return placed;
  for (const Vec2& position : positions) {
    Object& object = item.Instantiate(&parent);
    object.SetPosition(position);
    placed.push_back(object.Get<T>());
  }
  return placed;
}

}  // namespace game
