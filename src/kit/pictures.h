#pragma once

#include "kit/node.h"

namespace kit {

/// A sprite at its own size. The name may be empty, for a picture that code fills in.
Widget<Image> Picture(Node parent, std::string_view sprite);
/// A sprite in a square; see icons.h.
Widget<Image> Icon(Node parent, std::string_view sprite, float size = 64, Color tint = kWhite);
/// A sprite cropped to a circle, with a fine rim: a song's cover.
Widget<Image> Disc(Node parent, std::string_view sprite, float size);
/// A soft round light in the middle of its parent. Make it before what it should lie behind.
Widget<Drawing> Glow(Node parent, Color color, float size);
/// An icon with a light behind it: the subject of a dialog. The widget's object holds the two.
class HeroWidget final : public WidgetOf<RectTransform, HeroWidget> {
 public:
  using WidgetOf::WidgetOf;

  Widget<Image> Icon() const { return Widget(*GetObject().GetInChildren<Image>()); }
  operator Handle<Image>() const { return Icon(); }
};
HeroWidget Hero(Node parent, std::string_view sprite, float size = 260, Color light = kGold);

/// Deep ground, one soft light and slow stars, drawn in a single pass. It lets taps through unless
/// made `Solid()`.
class NightSky final : public Graphic {
 public:
  Color ground = kNight;
  Color light = kViolet;
  /// From the rectangle's centre.
  Vec2 lightCentre{0, 420};
  float lightRadius = 1050;
  int starCount = 56;

  void Draw(Painter& painter) override;
};

/// Covers its parent. `lightY` is the height of the light above the middle.
Widget<NightSky> Backdrop(Node parent, float lightY = 420);

}  // namespace kit
