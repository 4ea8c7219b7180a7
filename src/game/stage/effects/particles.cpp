/*
 * Builds three kinds of particle burst, each on a new child of the given object. They share a base
 * that sets sprite, order, colour and a single particle, and each is returned by reference so that
 * the caller can adjust it further.
 */
#include "game/stage/effects/particles.h"

#include "game/stage/draw_order.h"

namespace game {
namespace {

ParticleSystem& AddBurst(Object& parent, std::string name, std::string_view sprite, Color color) {
  auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>();
  system.sprite = Sprite::Load(sprite);
  system.sortingOrder = draw_order::kHitEffect;
  system.startColor = color;
  system.burst = 1;
  return system;
}

}  // namespace

ParticleSystem& AddRing(Object& parent, Color color, float diameter, float seconds) {
  auto& ring = AddBurst(parent, "Ring", "spr_stage_ring", color);
  ring.size = diameter;
  ring.lifetime = seconds;
  ring.sizeOverLife = {{0, 0.25f}, {1, 1, ease::OutCubic}};
  return ring;
}

ParticleSystem& AddSparks(Object& parent, Color color, int count, float reach, float seconds) {
  auto& sparks = AddBurst(parent, "Sparks", "spr_stage_spark", color);
  sparks.burst = count;
  sparks.radius = {0.1f, 0.35f};
  // With drag proportional to speed, a spark covers at most speed / drag, which is `reach` for the
  // fastest. For 0.4 s and a reach of 4, drag is 7.5 and speed 9 to 30. `seconds` must not be
  // zero.
  sparks.drag = 3 / seconds;
  sparks.speed = {0.3f * reach * sparks.drag, reach * sparks.drag};
  sparks.lifetime = {0.65f * seconds, seconds};
  sparks.size = {0.08f, 0.22f};
  sparks.colorOverLife = {{0.5f, kWhite}, {1, kWhite.WithAlpha(0)}};
  sparks.sizeOverLife = {{0.3f, 1}, {1, 0.4f}};
  return sparks;
}

ParticleSystem& AddFlash(Object& parent, Color color, float diameter, float seconds) {
  auto& flash = AddBurst(parent, "Flash", "spr_stage_glow", color);
  flash.blend = Blend::Additive;
  flash.size = diameter;
  flash.lifetime = seconds;
  return flash;
}

}  // namespace game
