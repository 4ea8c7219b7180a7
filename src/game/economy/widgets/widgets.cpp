/*
 * Builds the small pieces that several screens share, from a prize picture with rays to a banner
 * card. The builders put their nodes under the given parent and return a handle for further
 * placing, and the two helpers at the end act on objects that already exist. Nothing is kept here
 * between calls.
 */
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

// Ten rays stand 36 degrees apart and are 18 wide, which leaves gaps of the same width. Colour is
// full only in the middle; the outer corners are transparent, and the side ones sit at 0.8 of the
// length, which gives each ray a point.
void PaintRays(Painter& painter, const Rect& rect, Color color) {
  constexpr int kRays = 10;
  constexpr float kHalfWidthDegrees = 9;
  const ColoredPoint middle{rect.Centre(), color};
  const Color rim = color.WithAlpha(0);
  const Vec2 reach(rect.Width() / 2, 0);
  for (int ray = 0; ray < kRays; ++ray) {
    const float degrees = 360.f * ray / kRays;
    // Two halves that fade sideways, so that a ray has no hard edge.
    for (const float side : {-kHalfWidthDegrees, kHalfWidthDegrees}) {
      painter.Triangle(middle, {middle.position + Rotated(reach, degrees), rim},
                       {middle.position + Rotated(reach * 0.8f, degrees + side), rim});
    }
  }
}

}  // namespace

kit::HeroWidget Prize(kit::Node parent, std::string_view picture, float size, Color light) {
  const auto hero = kit::Hero(parent, picture, size, light.Faded(0.7f));
  const auto rays = kit::Child(hero, "Rays").Size(size * 1.75f).At(0, 0);
  rays.Add<Drawing>(PaintRays).color = light.WithAlpha(0.55f);
  rays.Add<kit::Spin>(-14.f);
  // The rays are created after the picture and would cover it, so they are moved to the back.
  rays.GetObject().SetSiblingIndex(0);
  return hero;
}

kit::Place Confetti(kit::Node parent) {
  const auto node = kit::Child(parent, "Confetti").At(0, 160);
  auto& confetti = node.Add<ParticleSystem>();
  confetti.sprite = Sprite::Load("mote_petal");
  // Each activation fires the burst of 70 again, so a caller replays it by hiding and showing the
  // node.
  confetti.playOnEnable = true;
  confetti.burst = 70;
  confetti.direction = {10, 170};
  confetti.speed = {500, 1700};
  confetti.gravity = {0, -1100};
  confetti.drag = 1.8f;
  confetti.lifetime = {1.2f, 2.2f};
  confetti.size = {26, 46};
  confetti.angle = {0, 360};
  confetti.spin = {-420, 420};
  confetti.palette = {kit::kGold, kit::kIce, kit::kRose, kit::kMint, kWhite};
  // White leaves the palette's colour unchanged for the first 0.6 of a piece's life; then it fades
  // out.
  confetti.colorOverLife = {{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}};
  return node;
}

kit::Place DoneMark(kit::Node parent, float size) {
  const auto disc = kit::Panel(parent, {.fill = kit::kMint, .radius = kit::kRound}).Size(size);
  kit::Icon(disc, kit::icon::kCheck, size * 0.56f, kit::kOnMint);
  return kit::Place(disc.Named("Done").GetObject());
}

kit::Widget<Box> Banner(kit::Node parent, std::string_view picture, const kit::Words& title,
                        const kit::Words& hint, float height) {
  const auto card = kit::Card(parent).Height(height);
  // The picture grows with the card up to 190: a height of 200 gives 176. At its widest it ends at
  // 116 + 95 = 211, clear of the words, which start at 228.
  kit::Icon(card, picture, std::min(height - 24, 190.f)).CentreAt(kit::kLeft, 116);
  const auto words = kit::Column(card, 2)
                         .Size(490, std::min(height - 24, 160.f))
                         .At(kit::kLeft, 228)
                         .Align(kit::kLeft);
  kit::Label(words, title).Size(490, 62).AlignLeft().OneLine();
  kit::Label(words, hint, kit::kSmall, kit::kText.WithAlpha(0.68f)).Width(490).AlignLeft();
  return card;
}

kit::LabelWidget Heading(kit::Node parent, const kit::Words& words) {
  return kit::Label(parent, words, kit::kHeading).Size(kit::kContentWidth - 24, 84).AlignLeft();
}

void HideOnClick(kit::ButtonWidget button, Object& root) {
  button.OnClick(root, [&root] { root.SetActive(false); });
}

void ShowOnly(std::span<const Handle<Object>> objects, int index) {
  // Every handle is dereferenced, so none may be empty. An index of -1 hides them all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace game
