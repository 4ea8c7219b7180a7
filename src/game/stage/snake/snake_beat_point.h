#pragma once

#include "game/prelude.h"

namespace game {

/// A corner of a snake road, where the player is to tap.
class SnakeBeatPoint final : public Component {
 public:
  static constexpr float kReach = 0.875f;
  static inline std::array<SpriteRef, 4> spr_endless;
  static inline SpriteRef spr_normal;

  static void LoadSprites();
  void Change2Endless(bool b);
  void OnTigger() { onTriggerAction(); }

  float r = kReach;
  float sqrR = 0;
  Vec2 position;
  int sprIndex = 0;
  /// Taken.
  bool flag = false;
  Signal<> onTriggerAction;
  Handle<SpriteRenderer> sr;

 private:
  void OnCreate() override;
};

}  // namespace game
