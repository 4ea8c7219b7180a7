#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kUsualSide = 2048;
/// In a window above this scale one screen's pictures can overfill the usual atlas, and would be
/// decoded again in every frame.
constexpr float kDenseScale = 0.6f;
constexpr int kDenseSide = 4096;
constexpr int kLargestShared = 640;
constexpr size_t kMostLargePixels = 6'000'000;

/// Copies `bitmap` with its edge pixels repeated once all round, so that filtering stays inside it.
void CopyWithMargin(const Bitmap& bitmap, Bitmap& into, glm::ivec2 at) {
  for (int y = -1; y <= bitmap.height; ++y) {
    const uint32_t* from = bitmap.Row(std::clamp(y, 0, bitmap.height - 1));
    uint32_t* to = into.Row(at.y + 1 + y) + at.x;
    to[0] = from[0];
    std::copy_n(from, bitmap.width, to + 1);
    to[bitmap.width + 1] = from[bitmap.width - 1];
  }
}

}  // namespace

Atlas& Atlas::Instance() {
  static Atlas atlas;
  return atlas;
}

void Atlas::StartAfresh() {
  if (texture_) retired_.push_back(texture_);
  std::ranges::move(std::exchange(large_, {}), std::back_inserter(retired_));
  largePixels_ = 0;
  side_ = scale_ > kDenseScale ? kDenseSide : kUsualSide;
  texture_ = std::make_shared<Texture>(side_, side_);
  shelves_.clear();
  ++generation_;

  Bitmap white(2, 2);
  std::ranges::fill(white.pixels, 0xffffffff);
  white_ = Add(white);
  white_.uv = {white_.uv.Centre(), white_.uv.Centre()};
}

void Atlas::BeginFrame(float scale) {
  scale_ = scale;
  // Emptied and not just dropped, since sprites that are no longer drawn still point to them.
  for (const auto& texture : retired_) *texture = Texture(0, 0);
  retired_.clear();
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
    return size.y <= each.height && each.height <= size.y * 3 / 2 + 8 &&
           each.used + size.x <= side_;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const int height = (size.y + 7) / 8 * 8;
    if (top + height > side_) return std::nullopt;
    shelf = shelves_.insert(shelf, {top, height, 0});
  }
  return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.width, bitmap.height);
  if (std::max(size.x, size.y) > kLargestShared) {
    if (largePixels_ > kMostLargePixels) StartAfresh();
    largePixels_ += bitmap.pixels.size();
    const auto& own = large_.emplace_back(std::make_shared<Texture>(0, 0));
    own->Edit(0, size.y) = bitmap;
    return {own, {{0, 0}, {1, 1}}};
  }

  auto at = Reserve(size + 2);
  if (!at) {
    StartAfresh();
    at = Reserve(size + 2);
  }
  CopyWithMargin(bitmap, texture_->Edit(at->y, at->y + size.y + 2), *at);
  return {texture_, {Vec2(*at + 1) / Vec2(side_), Vec2(*at + 1 + size) / Vec2(side_)}};
}

}  // namespace engine
