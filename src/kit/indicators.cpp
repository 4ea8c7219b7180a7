/*
 * Builds the small widgets that show a value or a state: counters, progress bars and rings, a red
 * dot, a spinner and reward tiles. Each builder composes panels, icons and labels under the given
 * parent. The counter's accessors find their parts again by component type, while a tile keeps
 * handles to its parts and restyles them in `SetState`. The spinner stores nothing and draws
 * itself from the clock.
 */
#include "kit/indicators.h"

#include "engine/base/game_time.h"
#include "kit/containers.h"
#include "kit/icons.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace kit {
namespace {

constexpr float kTileRadius = 36;
/// What a counter's icon and its plus take at its ends.
constexpr float kCounterEnd = 66;

/// A dark glyph on a mint disc.
Widget<Box> MintMark(Node parent, std::string_view glyph, float size) {
  const auto disc = Panel(parent, {.fill = kMint, .radius = kRound}).Size(size);
  Icon(disc, glyph, size * 0.6f, kOnMint);
  return disc;
}

void DrawSpinner(Painter& painter, const Rect& rect, Color color) {
  const float radius = std::min(rect.Width(), rect.Height()) / 2, width = radius * 0.22f;
  const auto from = static_cast<float>(-std::fmod(Time::Exact() * 330, 360.0));
  const auto sweep = static_cast<float>(110 + 50 * std::sin(Time::Exact() * 3));
  painter.Arc(rect.Centre(), radius, width, 0, 360, color.Faded(0.16f));
  painter.Arc(rect.Centre(), radius, width, from, sweep, color);
  // Rounds both ends of the arc with a circle centred on the middle of its stroke.
  for (const float end : {from, from + sweep}) {
    painter.FillCircle(rect.Centre() + Rotated({radius - width / 2, 0}, end), width / 2, color);
  }
}

}  // namespace

// Relies on the counter's own icon being found ahead of the glyph that `AddPlus` adds later.
Widget<Image> CounterWidget::Icon() const { return Widget(*GetObject().GetInChildren<Image>()); }

LabelWidget CounterWidget::Label() const { return LabelWidget(*GetObject().GetInChildren<Text>()); }

// The plus, 46 wide and centred 36 from the right, needs more room than the label's first margin
// of 24, so the label is narrowed from 200 to 158.
ButtonWidget CounterWidget::AddPlus() const {
  MintMark(*this, icon::kPlus, 46).Named("Plus").CentreAt(kRight, -36);
  Label().Fill({kCounterEnd, 0});
  return Pressable(*this);
}

CounterWidget Counter(Node parent, std::string_view icon) {
  const auto pill = Panel(parent, kWellStyle).Named("Counter").Size(290, 72);
  Icon(pill, icon, 52).CentreAt(kLeft, 40);
  Label(pill, {}, 36).OneLine().Fill({kCounterEnd, 0, 24, 0});
  return CounterWidget(*pill);
}

Widget<Slider> ProgressBar(Node parent, const Paint& paint) {
  const auto track =
      Panel(parent, {.fill = kWell, .radius = kRound}).Named("Progress").Size(800, 44);
  // The scale follows the root of width over height: a fill 11 wide and 44 high is drawn at half
  // size, and from 44 wide on it is drawn in full.
  RectTransform& fill =
      Panel(track, {.fill = paint, .radius = kRound}).Named("Fill").Fill().GetRect();
  // A sliver at full height would stick out of the track's round end.
  fill.onResized.Add(
      fill, [&fill] { fill.drawScale = std::sqrt(Clamp01(fill.Width() / fill.Height())); });
  auto& slider = track.Add<Slider>();
  slider.fill = fill;
  slider.SetValueWithoutNotify(0);
  slider.SetEnabled(false);
  return Widget(slider);
}

Widget<Image> ProgressRing(Node parent, float size, Color color) {
  const auto ring = Icon(parent, icon::kProgressRing, size, color).Named("Ring");
  ring->fill = Image::Fill::Radial;
  return ring;
}

// The centre lies 17 in from the corner and the radius is 14, so the dot ends 3 short of both
// edges.
Widget<Box> RedDot(Node parent) {
  const auto dot = Panel(
      parent, {.fill = kRose, .radius = kRound, .glow = kRose.WithAlpha(0.6f), .glowSpread = 12});
  dot.Add<Appear>(0.2f);
  return dot.Named("RedDot").Size(28).CentreAt(kTopRight, -17, -17);
}

Widget<Drawing> Spinner(Node parent, float size) {
  return Widget(Child(parent, "Spinner").Size(size).Add<Drawing>(DrawSpinner)).Tint(kText);
}

void RewardTile::SetState(State state) {
  // Assigning a style replaces all of it, so the tile's radius has to be set again each time.
  card->style = state == State::Ready ? kLitCardStyle : kCardStyle;
  card->style.radius = kTileRadius;
  caption->color = state == State::Ready ? kGold : kMuted;
  amount->SetAlpha(state == State::Claimed ? 0.4f : 1);
  icon->Owner().SetActive(state != State::Claimed);
  // Activating the tick also plays its `Appear`.
  tick->SetActive(state == State::Claimed);
}

Widget<RewardTile> Tile(Node parent, const Words& caption, std::string_view icon,
                        const Words& amount) {
  const auto card = Card(parent).Named("Tile").Size(195, 276);
  auto& tile = card.Add<RewardTile>();
  tile.card = card;
  tile.caption = Note(card, caption).Named("Caption").OneLine().TopStrip(48, 22, 12);
  tile.icon = Icon(card, icon, 100).At(0, -2);
  tile.tick = MintMark(card, icon::kCheck, 84).Named("Tick").At(0, -2);
  tile.tick->Add<Appear>(0.4f);
  tile.amount = Label(card, amount, 42).Named("Amount").BottomStrip(60, 16, 12);
  // Comes last because `SetState` reaches through all five handles. It also hides the tick, which
  // lies over the icon.
  tile.SetState(RewardTile::State::Waiting);
  return Widget(tile);
}

}  // namespace kit
