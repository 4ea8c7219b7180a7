/*
 * Draws the animated scenes of the videos, each frame from the time alone, with no state kept
 * between frames. Time is divided into beats with one tap each. A play scene turns it into a
 * track, which gives the figure's place on the screen at any moment, past or future; trail, bars,
 * corners and diamonds are placed by asking that track, so they meet the figure. Later calls paint
 * over earlier ones, from the sky up to the hand.
 */
#include "pack/video/scenes.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

// 0.72 s. Four beats, an even number, bring the figure back to the same side when a guide starts
// over.
constexpr double kBeat = kGuideSeconds / 4;
constexpr double kFirstTap = 0.8 * kBeat;
// Low on the screen, so that the next target is seen coming.
constexpr double kFigureY = -0.6;

constexpr double kClimbSpeed = 5;
constexpr double kSide = 1.38;
// The time from the tap to the middle. With kTurnSeconds it has to fit into kBeat, or the figure
// would jump at the next tap: 0.06 + 0.5 < 0.72.
constexpr double kSprintSeconds = 0.06;
constexpr double kTurnSeconds = 0.5;
constexpr double kBarLength = 1.6;

constexpr double kSnakeSpeed = 2.83;  // Along each axis.
constexpr double kRoadHalfWidth = 1.67;

constexpr uint32_t kWhite = 0xffffff, kCream = 0xfff0c0, kGold = 0xffcb47, kAmber = 0xffb347;
constexpr uint32_t kIce = 0x63d5ff, kPink = 0xffa8cf, kNight = 0x0d0b26;

const std::vector<Point> kRhombus = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
const std::vector<Point> kSpark = {{0, 1},  {0.25, 0.25},   {1, 0},  {0.25, -0.25},
                                   {0, -1}, {-0.25, -0.25}, {-1, 0}, {-0.25, 0.25}};
const std::vector<Point> kCrown = {{-0.85, -0.7}, {-1, 0.55}, {-0.45, 0.1}, {0, 0.85},
                                   {0.45, 0.1},   {1, 0.55},  {0.85, -0.7}};

double Ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}
double EaseOut(double share) { return 1 - std::pow(1 - share, 3); }
/// The same scattered number from 0 to 1 for the same seed, on every machine.
double Scatter(int seed) { return std::fmod(seed * seed * 0.7548776662 + seed * 0.5698402910, 1); }

double TapTime(int tap) { return kFirstTap + tap * kBeat; }
// Rounds down below zero too: at time 0 it gives floor(-0.8) = -1, a tap before the video began,
// so the scene opens in motion.
int LastTap(double time) { return int(std::floor((time - kFirstTap) / kBeat)); }
double SinceTap(double time) { return time - TapTime(LastTap(time)); }
/// The side of the screen that a tap sends the figure to.
double SideAfter(int tap) { return tap % 2 == 0 ? 1 : -1; }

void DrawSky(Canvas& canvas, uint32_t ground, uint32_t light) {
  canvas.Clear({ground});
  canvas.Glow({0, 0}, 5.6, {light, 0.9});
  for (int i = 1; i <= 44; ++i) {
    canvas.Disc({Scatter(i) * 6 - 3, Scatter(i + 100) * 10 - 5}, 0.012 + 0.014 * Scatter(i + 200),
                {kWhite, 0.5});
  }
}

// Invisible once `age` reaches 0.5, so callers needn't stop drawing it.
void DrawBurst(Canvas& canvas, Point at, double age, uint32_t rgb) {
  const double spread = EaseOut(Ramp(age, 0, 0.5));
  const double alpha = 1 - Ramp(age, 0.1, 0.5);
  canvas.Glow(at, 1.3, {rgb, 0.45 * alpha * alpha});
  canvas.Ring(at, 0.2 + 0.6 * spread, 0.045, {rgb, alpha});
  canvas.Ring(at, 0.2 + 0.95 * spread, 0.015, {kWhite, 0.5 * alpha});
  for (int i = 1; i <= 14; ++i) {
    const double reach = (0.5 + Scatter(i)) * spread;
    canvas.Shape(kSpark, {rgb, alpha},
                 {at.x + reach * std::cos(i * 2.4), at.y + reach * std::sin(i * 2.4)},
                 0.05 + 0.07 * Scatter(i + 50));
  }
}

void DrawDiamond(Canvas& canvas, Point at) {
  canvas.Glow(at, 0.5, {kIce, 0.35});
  canvas.Shape({{-0.6, 0.8}, {0.6, 0.8}, {1, 0.25}, {0, -1}, {-1, 0.25}}, {kIce}, at, 0.22);
  canvas.Shape({{-0.6, 0.8}, {0.6, 0.8}, {1, 0.25}, {-1, 0.25}}, {kWhite, 0.5}, at, 0.22);
  canvas.Shape({{-0.4, 0.25}, {0.4, 0.25}, {0, -1}}, {kWhite, 0.3}, at, 0.22);
}

/// Where on the screen the figure is, was or will be at a time.
using Track = std::function<Point(double time)>;

void DrawFigure(Canvas& canvas, const Track& path, double time) {
  constexpr int kPieces = 40;
  constexpr double kPieceSeconds = 0.008;
  // The round-ended pieces overlap, and as one group they show no brighter joints. They reach 40 *
  // 0.008 = 0.32 s back and taper from a width of 0.3 to almost nothing.
  canvas.Blend(0.45, [&] {
    for (int i = 0; i < kPieces; ++i) {
      canvas.Line({path(time - i * kPieceSeconds), path(time - (i + 1) * kPieceSeconds)},
                  0.3 * (kPieces - i) / kPieces, {kCream});
    }
  });
  canvas.Glow(path(time), 0.7, {kCream, 0.65});
  canvas.Disc(path(time), 0.18, {kWhite});
}

/// A diamond after every other tap, until the figure has taken it.
void DrawDiamonds(Canvas& canvas, const Track& path, double time) {
  for (int tap = LastTap(time); tap < LastTap(time) + 4; ++tap) {
    // The diamond sits where the figure will be at this moment, so the two meet just as it
    // vanishes. The loop includes the last tap because its diamond is taken 0.4 s later.
    const double takenAt = TapTime(tap) + kBeat * 0.55;
    if (tap % 2 != 0 && time < takenAt) DrawDiamond(canvas, path(takenAt));
  }
}

// Starts at the side the previous tap led to, sprints to the middle and eases out to the new side.
// For tap 0 at 0.576 s, x is -1.38, then 0 at 0.636 s and 1.38 at 1.136 s, where it rests until
// the next tap at 1.296 s.
double LineX(double time) {
  const double side = SideAfter(LastTap(time)) * kSide;
  const double since = SinceTap(time);
  if (since < kSprintSeconds) return -side * (1 - since / kSprintSeconds);
  return side * EaseOut(Ramp(since - kSprintSeconds, 0, kTurnSeconds));
}

void DrawBar(Canvas& canvas, double y, bool hit) {
  const std::vector<Point> bar = {{0, y - kBarLength / 2 + 0.1}, {0, y + kBarLength / 2 - 0.1}};
  if (!hit) {
    for (const double width : {0.8, 0.66, 0.52}) canvas.Line(bar, width, {kAmber, 0.1});
  }
  canvas.Line(bar, 0.4, {hit ? 0x6f9db4 : kWhite});
  canvas.Line(bar, 0.34, {hit ? 0x0c4666u : 0x5a4a30u});
  if (hit) return;
  canvas.Line(bar, 0.22, {kAmber});
  canvas.Disc({0, y}, 0.065, {kWhite});
}

void DrawLinePlay(Canvas& canvas, double time) {
  const Track path = [=](double at) {
    // The height is relative to now: the figure stays at kFigureY and the world moves down past
    // it.
    return Point{LineX(at), kFigureY + (at - time) * kClimbSpeed};
  };
  DrawSky(canvas, 0x0a2a4a, 0x1080a0);
  canvas.Line({{0, -6}, {0, 6}}, 0.3, {0x000000, 0.42});
  // Bars stand 5 * 0.72 = 3.6 units apart, so the six from two back to three ahead reach beyond
  // both edges, and none appears or vanishes in view.
  for (int tap = LastTap(time) - 2; tap < LastTap(time) + 4; ++tap) {
    const double crossing = TapTime(tap) + kSprintSeconds;
    DrawBar(canvas, path(crossing).y, time >= crossing);
    if (time >= crossing) DrawBurst(canvas, path(crossing), time - crossing, kGold);
  }
  DrawDiamonds(canvas, path, time);
  DrawFigure(canvas, path, time);
}

// Crosses from about 1.02 units on one side of the middle to 1.02 on the other. Each leg starts
// where the last one ended, so the track has no jumps.
double SnakeX(double time) {
  return SideAfter(LastTap(time)) * (SinceTap(time) - kBeat / 2) * kSnakeSpeed;
}

void DrawSnakePlay(Canvas& canvas, double time) {
  const Track path = [=](double at) {
    // Taking off half the figure's present offset shares the sway: the figure moves by one half on
    // the screen, the road by the other.
    return Point{SnakeX(at) - SnakeX(time) / 2, kFigureY + (at - time) * kSnakeSpeed};
  };
  std::vector<Point> left, right, ahead = {path(time)};
  for (int tap = LastTap(time) - 3; tap < LastTap(time) + 5; ++tap) {
    // The track turns only at taps, so straight lines between these corners trace it exactly.
    const Point corner = path(TapTime(tap));
    left.push_back({corner.x - kRoadHalfWidth, corner.y});
    right.push_back({corner.x + kRoadHalfWidth, corner.y});
    if (tap > LastTap(time)) ahead.push_back(corner);
  }
  std::vector<Point> road = left;
  road.insert(road.end(), right.rbegin(), right.rend());

  DrawSky(canvas, 0x3a0c3e, 0xa83070);
  canvas.Shape(road, {0x290830});
  for (const auto& border : {left, right}) canvas.Line(border, 0.045, {kPink});
  canvas.Line(ahead, 0.02, {kWhite, 0.6});
  for (const Point& corner : std::span(ahead).subspan(1)) canvas.Shape(kRhombus, {}, corner, 0.19);
  DrawBurst(canvas, path(TapTime(LastTap(time))), SinceTap(time), kPink);
  DrawDiamonds(canvas, path, time);
  DrawFigure(canvas, path, time);
}

// The fingertip is the origin of the limbs, so `tip` is the spot that touches. `outline` is added
// after scaling and keeps its thickness as the hand grows.
void DrawHand(Canvas& canvas, Point tip, double size, double outline, Ink ink) {
  struct Limb {
    Point from, to;
    double width;
  };
  constexpr Limb kLimbs[] = {
      {{0, 0}, {0.1, -0.8}, 0.26},          {{0.31, -0.46}, {0.35, -0.8}, 0.24},
      {{0.54, -0.5}, {0.56, -0.85}, 0.23},  {{0.75, -0.58}, {0.76, -1.0}, 0.21},
      {{-0.3, -0.74}, {0.14, -1.24}, 0.25}, {{0.33, -1.02}, {0.48, -1.06}, 0.76},
  };
  const auto placed = [&](Point p) { return Point{tip.x + p.x * size, tip.y + p.y * size}; };
  for (const auto& [from, to, width] : kLimbs) {
    canvas.Line({placed(from), placed(to)}, width * size + outline, ink);
  }
}

/// A hand that comes down on each tap, wherever on the screen it happens to be.
void DrawTappingHand(Canvas& canvas, double time) {
  constexpr Point kTouch = {1.35, -2.9};
  const double since = SinceTap(time);
  // Zero for 0.12 s after the tap, up to 1 by 0.36 s, and back to zero over the last 0.1 s, so
  // that the hand lands just as the next tap falls.
  const double lift = EaseOut(Ramp(since, 0.12, 0.36)) * (1 - Ramp(since, kBeat - 0.1, kBeat));
  const double ripple = Ramp(since, 0, 0.36);
  canvas.Disc(kTouch, 0.25 + 0.45 * EaseOut(ripple), {kWhite, 0.4 * (1 - ripple)});
  canvas.Ring(kTouch, 0.25 + 0.55 * EaseOut(ripple), 0.05, {kWhite, 1 - ripple});

  const Point tip = {kTouch.x + 0.16 * lift, kTouch.y - 0.2 * lift};
  DrawHand(canvas, tip, 0.95 + 0.17 * lift, 0.07, {kNight});
  // Painted over the whole dark hand, so dark shows only round the contour and in thin lines
  // between the fingers.
  DrawHand(canvas, tip, 0.95 + 0.17 * lift, -0.02, {0xf7f4ff});
}

void DrawCrowns(Canvas& canvas, double time) {
  DrawSky(canvas, 0x16114a, 0x5638c4);
  for (const int place : {-1, 0, 1}) {
    const double age = time - 0.35 - 0.22 * place;
    if (age < 0) continue;
    const Point at = {place * 1.7, place == 0 ? 0.7 : 0.2};
    const double size = (place == 0 ? 0.9 : 0.62) * EaseOut(Ramp(age, 0, 0.25));
    // The 0.01 keeps the radius above zero while the crown has no size yet.
    canvas.Glow(at, 1.9 * size + 0.01, {kGold, 0.4});
    DrawBurst(canvas, at, age, kGold);
    canvas.Shape(kCrown, {kGold}, at, size);
  }
}

}  // namespace

void DrawLineGuide(Canvas& canvas, double time) {
  DrawLinePlay(canvas, time);
  DrawTappingHand(canvas, time);
}

void DrawSnakeGuide(Canvas& canvas, double time) {
  DrawSnakePlay(canvas, time);
  DrawTappingHand(canvas, time);
}

void DrawHouseAd(Canvas& canvas, double time) {
  constexpr double kFade = 0.25;
  constexpr double kPace = 1.4;
  constexpr double kSnakeFrom = 1.8, kCrownsFrom = 3.6;
  const auto scene = [&](double from, double to, const std::function<void()>& draw) {
    // A scene stays opaque beneath the next one for kFade seconds while that fades in, so nothing
    // shows through between them.
    if (from <= time && time <= to + kFade) canvas.Blend(Ramp(time, from, from + kFade), draw);
  };
  // Starting at -kFade makes the first scene opaque from time 0.
  scene(-kFade, kSnakeFrom, [&] { DrawLineGuide(canvas, time * kPace); });
  scene(kSnakeFrom, kCrownsFrom, [&] { DrawSnakeGuide(canvas, time * kPace); });
  scene(kCrownsFrom, kAdSeconds, [&] { DrawCrowns(canvas, time - kCrownsFrom); });
}

}  // namespace pack
