#pragma once

#include "game/prelude.h"

namespace game {

inline constexpr std::string_view kJumpWallLayer = "JumpWall";
inline constexpr std::string_view kJumpDeathLayer = "JumpDeath";

/// A solid box in a jump section. The figure stands on the side that faces away from gravity.
class JumpSurface final : public Collider {
 public:
  explicit JumpSurface(const Rect& box) { SetBox(box); }

  /// In the object's space.
  const Rect& Box() const { return box_; }
  void SetBox(const Rect& box) {
    box_ = box;
    SetShape({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min});
  }
  Rect WorldBounds() const { return Owner().ToWorld().Bounds(box_); }

 private:
  Rect box_;
};

}  // namespace game
