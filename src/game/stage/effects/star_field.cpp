/*
 * Draws layers of stars that slide against the camera, and registers two sky templates built from
 * them. A StarField scatters its stars once, in its constructor, and Draw works out each place
 * afresh from the camera and the clock, so no positions need updating between frames. A veil in
 * the camera's background colour covers the top of both skies.
 */
#include "game/stage/effects/star_field.h"

#include "game/stage/draw_order.h"

namespace game {
namespace {

/// A little larger than the screen, so that stars wrap around unseen.
constexpr Vec2 kField{6.4f, 12};

void AddLayer(Object& root, std::string name, const StarField::Look& look) {
  // Counted before the child is added, so Far, Near and Snow get seeds 1, 2 and 3: different
  // patterns, but the same ones for every build.
  const int seed = root.ChildCount() + 1;
  root.AddChild(std::move(name)).Add<StarField>(look, seed).sortingOrder = draw_order::kStars;
}

/// Lets the stage sink into the sky behind the score, which would be hard to read over it.
void AddVeil(Object& root) {
  constexpr float kEdge = kScreenSize.y / 2 / kPixelsPerUnit;
  const Rect solid{{-kField.x / 2, kEdge - 1.2f}, {kField.x / 2, kEdge}};
  const Rect fading{{solid.min.x, kEdge - 2.3f}, {solid.max.x, solid.min.y}};
  // Captures by value because the renderer calls it after this function has returned. The sky
  // colour is read at each draw and so follows the camera's background.
  const auto draw = [=](Painter& painter, Color) {
    const Color sky = Camera::Main()->background;
    painter.FillRect(solid, Paint::Vertical(sky.WithAlpha(0.92f), sky.WithAlpha(0.68f)));
    painter.FillRect(fading, Paint::Vertical(sky.WithAlpha(0.68f), sky.WithAlpha(0)));
  };
  root.AddChild("Veil").Add<ShapeRenderer>(Rect{fading.min, solid.max}, draw).sortingOrder =
      draw_order::kVeil;
}

void AddFarStars(Object& root) {
  root.SetLocalPosition(Vec3(0, 0, 10));
  AddLayer(root, "Far", {"spr_stage_mote", 56, {0.025f, 0.05f}, {0.15f, 0.5f}, {0.03f, 0.12f}});
}

void BuildStars(Object& root) {
  AddFarStars(root);
  AddLayer(root, "Near", {"spr_stage_mote", 22, {0.05f, 0.075f}, {0.25f, 0.6f}, {0.16f, 0.34f}});
  AddLayer(root, "Snow",
           {"spr_stage_snow", 26, {0.12f, 0.3f}, {0.2f, 0.5f}, {0.12f, 0.3f}, 1, 0.5f});
  // Index 2 is the Snow layer, which starts hidden; adding a layer before it would hide the wrong
  // one.
  root.Child(2)->SetActive(false);
  AddVeil(root);
}

void BuildEndlessStars(Object& root) {
  AddFarStars(root);
  AddLayer(root, "Streaks",
           {"spr_stage_glow", 26, {0.03f, 0.055f}, {0.25f, 0.6f}, {0.5f, 1.1f}, 26});
  AddVeil(root);
}

const RegisteredTemplate kStars("pfb_star", BuildStars);
const RegisteredTemplate kEndlessStars("pfb_endlessStar", BuildEndlessStars);

}  // namespace

StarField::StarField(const Look& look, uint64_t seed)
    : sprite_(Sprite::Load(look.sprite)), fall_(look.fall) {
  RandomStream random(seed);
  for (int i = 0; i < look.count; ++i) {
    // One draw for all three, so that nearer stars are larger, brighter and faster.
    const float nearness = random.Value();
    const auto pick = [&](Between range) { return Lerp(range.from, range.to, nearness); };
    stars_.push_back({Vec2{random.Value(), random.Value()} * kField,
                      pick(look.size) * Vec2(1, look.stretch), pick(look.opacity),
                      pick(look.parallax)});
  }
}

Rect StarField::Bounds() const { return Rect::Around({0, 0}, kField); }

void StarField::Draw(Painter& painter) {
  if (!sprite_) return;
  // Turns the position into the object's own axes, so that stars slide correctly when it is
  // tilted.
  const Vec2 camera = Rotated(Owner().Position(), -Owner().Angle());
  const Vec2 fallen(0, fall_ * Time::Now());
  for (const Star& star : stars_) {
    // The modulo wraps a star that leaves one edge to the opposite one. With the camera at the
    // origin, a star at y 1 that has fallen 2 gives -1, which wraps to 11 and is drawn at 5, near
    // the top.
    const Vec2 place =
        glm::mod(star.place - camera * star.parallax - fallen, kField) - kField / 2.f;
    painter.DrawSprite(*sprite_, Rect::Around(place, star.size), kWhite.WithAlpha(star.opacity));
  }
}

}  // namespace game
