/*
 * Draws a skin from its SkinLook, either as the figure in a stage or as a preview in the store.
 * Both go through Dress, which adds the ribbon, the motes, the glow and the figure, with a factor
 * that turns the look's pixels into the parent's units. The stage figure may get a smile on top.
 * The preview stays in place, so it swings and lets its ribbon and motes stream downwards to look
 * as if it were running.
 */
#include "game/economy/skins/skin_look.h"

#include "game/stage/effects/skin_effects.h"

namespace game {
namespace {

// Stage figures are measured in units, so a ribbon of 44 pixels becomes 44 / 192, about 0.23 units
// wide. Previews live in pixel space and use a factor of 1.
constexpr float kPixelsPerUnit = 192;
/// Above the path and its targets.
constexpr int kFigureOrder = 40;
/// How fast the ground seems to pass under a preview, in pixels a second.
constexpr float kPreviewSpeed = 420;

/// Swings a preview from side to side, as a figure does on its path.
class Swing final : public Component {
  // Moves up to 54 to either side at a fixed height. At 3.6 radians a second, one full swing takes
  // about 1.75 seconds.
  void Update() override {
    seconds_ += Time::Delta();
    Owner().SetLocalPosition(Vec2(54 * std::sin(seconds_ * 3.6f), 38));
  }

  float seconds_ = 0;
};

/// `pixel` is the size of a screen pixel in the parent's space.
void AddRibbon(Object& root, const SkinLook& look, float pixel) {
  auto& ribbon = root.AddChild("Trail").Add<TrailRenderer>();
  // The layers from back to front are ribbon 37, motes 38, glow 39, figure 40 and smile 41, so
  // moving kFigureOrder moves them all together.
  ribbon.sortingOrder = kFigureOrder - 3;
  ribbon.seconds = look.ribbonSeconds;
  ribbon.width = look.ribbonWidth * pixel;
  ribbon.color = {{0, look.head.WithAlpha(0.85f)},
                  {0.5f, look.tail.WithAlpha(0.5f)},
                  {1, look.tail.WithAlpha(0)}};
}

void AddMotes(Object& root, const SkinLook& look, float pixel) {
  auto& motes = root.AddChild("Motes").Add<ParticleSystem>();
  motes.sortingOrder = kFigureOrder - 2;
  motes.sprite = Sprite::Load(look.mote);
  // In world space a mote stays where it was shed instead of moving along with the figure.
  motes.playOnEnable = motes.loop = motes.worldSpace = true;
  motes.rate = 20;
  motes.radius = {0, 30 * pixel};
  motes.speed = {10 * pixel, 70 * pixel};
  motes.lifetime = {0.4f, 0.7f};
  // Motes vary from 60% to the full size: a moteSize of 30 gives 18 to 30 pixels.
  motes.size = {look.moteSize * 0.6f * pixel, look.moteSize * pixel};
  motes.angle = {-25, 25};
  motes.spin = {-90, 90};
  motes.palette = {look.head, look.tail, Lerp(look.head, kWhite, 0.7f)};
  motes.sizeOverLife = {{0, 1}, {1, 0.4f}};
}

/// Gives the figure's own object.
Object& Dress(Object& root, const SkinLook& look, float pixel) {
  AddRibbon(root, look, pixel);
  // Without a mote sprite there is no ParticleSystem at all, which is why BuildSkinPreview has to
  // test for one.
  if (!look.mote.empty()) AddMotes(root, look, pixel);

  const float reach = 105 * pixel;
  // The square is twice the reach on each side, so it just holds the round light: 210 pixels for a
  // radius of 105.
  auto& glow = root.AddChild("Glow").Add<ShapeRenderer>(
      Rect::Around({0, 0}, Vec2(2 * reach)),
      [reach](Painter& painter, Color color) { painter.Light({0, 0}, reach, color); });
  glow.color = look.head.WithAlpha(0.75f);
  glow.sortingOrder = kFigureOrder - 1;

  Object& body = root.AddChild("Figure");
  body.Add<SpriteRenderer>(look.figure).sortingOrder = kFigureOrder;
  // Only the figure's own object turns. The ribbon, motes and glow hang from the root and stay
  // upright, while a smile added to the figure turns with it.
  if (look.spin != 0) body.Add<kit::Spin>(look.spin);
  return body;
}

}  // namespace

void BuildSkinFigure(Object& root, const SkinLook& look) {
  Object& body = Dress(root, look, 1 / kPixelsPerUnit);
  // A look without a smile gets no BirdSkin either, so code that looks for that component has to
  // allow for its absence.
  if (look.smile.empty()) return;
  auto& smile = body.AddChild("Smile").Add<SpriteRenderer>(look.smile);
  smile.sortingOrder = kFigureOrder + 1;
  // Hidden from the start; BirdSkin holds the handle through which it can be shown.
  smile.SetEnabled(false);
  root.Add<BirdSkin>().smileSR = smile;
}

void BuildSkinPreview(Object& root, const SkinLook& look) {
  root.Add<Swing>();
  Dress(root, look, 1);
  // The preview does not travel, so its ribbon is made to drift down instead. The drift is in
  // units even here: 420 / 192 is about 2.19 a second.
  root.GetInChildren<TrailRenderer>()->drift = {0, -kPreviewSpeed / kPixelsPerUnit};
  if (auto* motes = root.GetInChildren<ParticleSystem>()) {
    // Replaces the speed that Dress set, so it must come after it. The angles lie 15 degrees to
    // either side of 270, straight down, and the speeds run from 210 to 336 pixels a second.
    motes->direction = {255, 285};
    motes->speed = {kPreviewSpeed * 0.5f, kPreviewSpeed * 0.8f};
  }
}

}  // namespace game
