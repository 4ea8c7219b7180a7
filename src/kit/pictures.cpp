/*
 * Builds the kit's picture widgets and paints its night sky. The makers build on one another:
 * `Icon` and `Disc` start from `Picture`, and `Hero` stacks an `Icon` on a `Glow`.
 * `NightSky::Draw` paints the mesh first and the stars over it; star positions come from the clock
 * and a hash, so nothing is kept from frame to frame.
 */
#include "kit/pictures.h"

#include "engine/base/game_time.h"
#include "kit/containers.h"

namespace kit {
namespace {

/// The sky is a mesh of cells of about this size, coloured at their corners, so that each pixel is
/// painted once.
constexpr float kSkyCell = 80;
// Sizes the row buffers in `DrawSky`. A rectangle 2400 wide gets 24 cells of 100, not 30 of 80.
constexpr int kMostColumns = 24;

/// The same value from 0 to 1 for the same star and trait.
float Trait(int star, int trait) {
  // Eight slots a star keep traits 0 to 7 apart. Without the 1, star 0 would hash a zero, which
  // stays zero.
  auto bits = static_cast<uint32_t>(star * 8 + trait + 1) * 0x9e3779b9u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  return static_cast<float>((bits ^ bits >> 13) & 0xffff) / 0x10000;
}

void DrawSky(Painter& painter, const NightSky& sky, const Rect& rect) {
  const int columns = std::clamp(static_cast<int>(rect.Width() / kSkyCell), 1, kMostColumns);
  const int rows = std::max(1, static_cast<int>(rect.Height() / kSkyCell));
  const auto corner = [&](int column, int row) -> ColoredPoint {
    const Vec2 point = rect.min + rect.Size() * Vec2(column, row) / Vec2(columns, rows);
    const float distance = glm::distance(point, rect.Centre() + sky.lightCentre) / sky.lightRadius;
    // Rounded off at the centre, where a peak would show the mesh.
    const float nearness = Clamp01(1.04f - std::hypot(distance, 0.12f));
    // Nearness is 0.92 at the centre, for a strength of about 0.76 at full alpha, and reaches 0
    // just beyond `lightRadius`. The light's alpha sets only the mix, as the colour itself is made
    // opaque.
    const float strength = 0.9f * nearness * nearness * sky.light.a;
    return {point, Lerp(sky.ground, sky.light.WithAlpha(1), strength) * sky.color};
  };

  std::array<ColoredPoint, kMostColumns + 1> below, above;
  for (int row = 0; row <= rows; ++row, below = above) {
    for (int column = 0; column <= columns; ++column) {
      above[column] = corner(column, row);
      // The first row only fills the buffer, and the first column has no left neighbour to make a
      // cell with.
      if (row == 0 || column == 0) continue;
      painter.Triangle(below[column - 1], below[column], above[column]);
      painter.Triangle(below[column - 1], above[column], above[column - 1]);
    }
  }
}

void DrawStars(Painter& painter, const NightSky& sky, const Rect& rect) {
  const double now = Time::Exact();
  for (int star = 0; star < sky.starCount; ++star) {
    const float radius = Lerp(1.6f, 4.4f, Trait(star, 0));
    // Bigger stars drift faster: a radius of 4 crosses in 300 seconds. The sum stays a double
    // until it is wrapped, as a float would lose the small steps of a large clock.
    const auto height = static_cast<float>(std::fmod(Trait(star, 1) + now * radius / 1200, 1.0));
    const auto twinkle = static_cast<float>(std::sin(now * (0.5 + Trait(star, 2)) + star));
    // Fades out over 1/40 of the height at both ends, which hides the jump from 1 back to 0.
    const float nearEdge = Clamp01(std::min(height, 1 - height) * 40);
    const float alpha = Lerp(0.12f, 0.5f, Trait(star, 3)) * (0.75f + 0.25f * twinkle) * nearEdge;
    painter.FillCircle(rect.min + rect.Size() * Vec2(Trait(star, 4), height), radius,
                       kWhite.WithAlpha(alpha * sky.color.a));
  }
}

}  // namespace

Widget<Image> Picture(Node parent, std::string_view sprite) {
  auto& image = Child(parent, "Picture").Add<Image>(sprite);
  image.SetNativeSize();
  return Widget(image);
}

Widget<Image> Icon(Node parent, std::string_view sprite, float size, Color tint) {
  return Picture(parent, sprite).Named("Icon").Size(size).Tint(tint);
}

Widget<Image> Disc(Node parent, std::string_view sprite, float size) {
  const auto disc = Picture(parent, sprite).Named("Disc").Size(size);
  disc->radius = kRound;
  disc->keepAspect = false;
  Panel(disc, {.fill = kClear, .radius = kRound, .line = kWhite.WithAlpha(0.33f), .lineWidth = 3})
      .Named("Rim")
      .Fill(-1);
  return disc;
}

Widget<Drawing> Glow(Node parent, Color color, float size) {
  const auto paint = [](Painter& painter, const Rect& rect, Color tint) {
    painter.Light(rect.Centre(), rect.Width() / 2, tint);
  };
  return Widget(Child(parent, "Glow").At(0, 0).Size(size).Add<Drawing>(paint)).Tint(color);
}

// The glow is made first so that it lies behind. It is a `Drawing`, so the `Image` that
// `HeroWidget::Icon` looks for is the icon.
HeroWidget Hero(Node parent, std::string_view sprite, float size, Color light) {
  const Place holder = Child(parent, "Hero").Size(size);
  Glow(holder, light.Faded(0.55f), size * 2);
  Icon(holder, sprite, size).Fill();
  return HeroWidget(holder.GetRect());
}

void NightSky::Draw(Painter& painter) {
  const Rect rect = GetRect().LocalRect();
  if (color.a <= 0 || rect.Empty()) return;
  DrawSky(painter, *this, rect);
  DrawStars(painter, *this, rect);
}

Widget<NightSky> Backdrop(Node parent, float lightY) {
  auto& sky = Group(parent, "Backdrop").Add<NightSky>();
  sky.lightCentre.y = lightY;
  return Widget(sky);
}

}  // namespace kit
