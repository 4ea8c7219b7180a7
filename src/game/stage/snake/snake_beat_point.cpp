/*
 * Sets up a corner's sprite, position and reach, and swaps its dot for the endless one on request.
 */
#include "game/stage/snake/snake_beat_point.h"

namespace game {

void SnakeBeatPoint::LoadSprites() {
  spr_normal = Sprite::Load("spr_snake-stage_dot");
  spr_endless = {Sprite::Load("spr_snake-stage_dot2"), Sprite::Load("spr_snake-stage_dot1"),
                 Sprite::Load("spr_snake-stage_dot3"), Sprite::Load("spr_snake-stage_dot4")};
}

void SnakeBeatPoint::OnCreate() {
  if (!spr_normal) LoadSprites();
  position = Owner().Position();
  flag = false;
  // The tap test compares squared distances, so a later change to `r` has to renew this too.
  sqrR = r * r;
  sr = Owner().Get<SpriteRenderer>();
  Owner().SetAngle(45);
}

void SnakeBeatPoint::Change2Endless(bool b) {
  sr->SetSprite(b ? spr_endless[sprIndex] : spr_normal);
}

}  // namespace game
