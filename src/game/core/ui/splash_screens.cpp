/*
 * Registers the logo and loading screens, which share TitleCard so that the mark, name and motto
 * sit in the same places on both. The two painters keep no state of their own: each picture is
 * worked out from the clock alone.
 */
#include "game/prelude.h"

namespace game {
namespace {

constexpr float kMarkY = 250;
constexpr float kMarkSize = 380;
constexpr float kBeatSeconds = 1.2f;

// Both screens move by the game's clock, so that one takes over from the other without a jump.

/// Rings that spread from behind the mark, one on each beat.
void PaintRipples(Painter& painter, const Rect&, Color color) {
  constexpr int kRings = 3;
  const float beats = Time::Now() / kBeatSeconds;
  for (int ring = 0; ring < kRings; ++ring) {
    // At 1.5 beats the three rings have ages of about 0.17, 0.5 and 0.83. On a whole beat ring 0
    // has reached a third, which is where ring 1 begins, so the spread carries on although the
    // indices start over.
    const float age = (std::fmod(beats, 1.f) + static_cast<float>(ring)) / kRings;
    const float radius = Lerp(kMarkSize * 0.45f, 640.f, ease::OutQuad(age));
    // The squared term fades a ring to nothing at its full radius. The last factor keeps ring 1
    // dark until beat 1 and ring 2 until beat 2.
    const float strength = (1 - age) * (1 - age) * Clamp01(beats - static_cast<float>(ring));
    painter.Arc({0, 0}, radius, 5, 0, 360, color.Faded(0.45f * strength));
  }
}

/// An equalizer's bars.
void PaintBars(Painter& painter, const Rect& rect, Color color) {
  constexpr int kBars = 7;
  constexpr float kWidth = 18;
  for (int bar = 0; bar < kBars; ++bar) {
    const float along = static_cast<float>(bar) / (kBars - 1);
    // Each bar swings once a beat, and the last lags the first by 5 radians, so the wave travels
    // from left to right.
    const float level = 0.5f + 0.5f * std::sin(Time::Now() * 2 * kPi / kBeatSeconds - along * 5);
    const Vec2 centre(Lerp(rect.min.x, rect.max.x, along), rect.Centre().y);
    // The height starts from the bar's width, so a bar at its lowest is still as tall as it is
    // wide.
    painter.FillRounded(Rect::Around(centre, {kWidth, Lerp(kWidth, rect.Height(), level)}), kWidth,
                        Lerp(kit::kPrimaryPaint.from, kit::kPrimaryPaint.to, along) * color);
  }
}

kit::Place TitleCard(kit::Node screen) {
  kit::Backdrop(screen, kMarkY).Solid();
  auto card = kit::Group(screen, "Title");
  // 1280 is twice the largest ring radius of 640.
  kit::Child(card, "Ripples").At(0, kMarkY).Size(1280).Add<Drawing>(PaintRipples);
  kit::Glow(card, kit::kRose.WithAlpha(0.5f), 900).At(0, kMarkY);
  kit::Icon(card, "logo_mark", kMarkSize).At(0, kMarkY);
  kit::Label(card, kit::Literal("Orvanta"), 168).At(0, -100);
  kit::Label(card, "logo_motto", kit::kBody, kit::kMuted).At(0, -245);
  return card;
}

const RegisteredTemplate kLogo("pfb_Logo", [](Object& root) {
  TitleCard(kit::Screen(root, kit::order::kLoading)).Add<kit::Appear>(0.8f, 0.7f);
});

const RegisteredTemplate kLoading("pfb_LoadPanel", [](Object& root) {
  auto screen = kit::Screen(root, kit::order::kLoading);
  TitleCard(screen);
  auto progress = kit::Column(screen, 28).Width(600).At(kit::kBottom, 0, 230);
  kit::Child(progress, "Bars").Size(204, 84).Add<Drawing>(PaintBars);
  kit::Label(progress, "Loading", kit::kBody, kit::kMuted);
  progress.Add<kit::Appear>(0.9f, 0.4f);
  root.SetActive(false);
});

}  // namespace

}  // namespace game
