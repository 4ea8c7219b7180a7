#include "engine/render/light_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"

namespace engine {
namespace {

/// Pictures kept for lights not seen lately: more than any screen shows at once, few enough that
/// lights which settle in ever new places cannot fill the atlas quickly.
constexpr size_t kMostPictures = 128;

}  // namespace

LightPictures& LightPictures::Instance() {
  static LightPictures pictures;
  return pictures;
}

void LightPictures::BeginFrame() {
  const Atlas& atlas = Atlas::Instance();
  waiting_ = std::ranges::count_if(lights_, [&](const Light& light) {
    return light.lastSeen == frame_ && frame_ - light.stillSince >= kStillFrames &&
           atlas.StandingOf(light.picture.region) == Atlas::Standing::Gone;
  });
  ++frame_;
  // A light that was not seen in the frame before has moved, unless it is pictured already.
  std::erase_if(lights_, [this](const Light& light) {
    return !light.picture.region.texture && light.lastSeen < frame_ - 1;
  });
  if (lights_.size() <= kMostPictures) return;
  std::ranges::sort(lights_, std::greater(), &Light::lastSeen);
  lights_.resize(kMostPictures);
}

LightPictures::Sighting LightPictures::See(const Key& key) {
  const auto light = std::ranges::find(lights_, key, &Light::key);
  if (light == lights_.end()) {
    lights_.push_back({key, frame_, frame_, {}});
    return {nullptr, false};
  }
  if (light->lastSeen < frame_ - 1) light->stillSince = frame_;
  light->lastSeen = frame_;
  const bool stayed =
      frame_ - light->stillSince >= kStillFrames && waiting_ >= kLeastPicturedAtOnce;
  Atlas& atlas = Atlas::Instance();
  if (atlas.StandingOf(light->picture.region) == Atlas::Standing::Gone) return {nullptr, stayed};
  atlas.Move(light->picture.region);
  return {&light->picture, stayed};
}

const LightPictures::Picture& LightPictures::Paint(const Key& key, Vec2 pixel,
                                                   std::span<const Vec2> points,
                                                   std::span<const float> strengths,
                                                   std::span<const uint32_t> indices) {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  // On whole pixels, so that each pixel's centre reads the middle of one of the picture's.
  const Rect pixels{glm::floor(bounds.min), glm::ceil(bounds.max)};
  Picture& picture = std::ranges::find(lights_, key, &Light::key)->picture;
  picture = {Atlas::Instance().Add(PaintStrengths(points, strengths, indices, pixels)),
             pixels.Moved(-pixel)};
  return picture;
}

Bitmap PaintStrengths(std::span<const Vec2> points, std::span<const float> strengths,
                      std::span<const uint32_t> indices, const Rect& pixels) {
  const glm::ivec2 corner(pixels.min), size = glm::ivec2(pixels.max) - corner;
  std::vector<float> painted(size_t(size.x) * size.y, 0.f);
  for (size_t index = 0; index + 2 < indices.size(); index += 3) {
    const glm::dvec2 a = points[indices[index]], b = points[indices[index + 1]],
                     c = points[indices[index + 2]];
    const auto cross = [](glm::dvec2 u, glm::dvec2 v) { return u.x * v.y - u.y * v.x; };
    const double area = cross(b - a, c - a);
    // Those with no area paint no pixel.
    if (std::abs(area) < 1e-9) continue;
    const glm::dvec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(low - 0.5)) - corner, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(high - 0.5)) - corner, size - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const glm::dvec2 centre = glm::dvec2(corner + glm::ivec2(x, y)) + 0.5;
        // Each corner's share: the area of the triangle that the centre makes with the other two.
        const double ofA = cross(c - b, centre - b) / area, ofB = cross(a - c, centre - c) / area;
        const double ofC = 1 - ofA - ofB;
        constexpr double kOnEdge = -1e-9;
        if (ofA < kOnEdge || ofB < kOnEdge || ofC < kOnEdge) continue;
        painted[size_t(y) * size.x + x] = static_cast<float>(ofA * strengths[indices[index]] +
                                                             ofB * strengths[indices[index + 1]] +
                                                             ofC * strengths[indices[index + 2]]);
      }
    }
  }
  Bitmap bitmap(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const auto byte =
          static_cast<uint32_t>(std::lround(Clamp01(painted[size_t(y) * size.x + x]) * 255));
      bitmap.Row(size.y - 1 - y)[x] = byte * 0x01010101u;
    }
  }
  return bitmap;
}

}  // namespace engine
