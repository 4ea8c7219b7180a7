#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr int kUsualSide = 2048;
/// In a window above this scale one screen's pictures can overfill the usual atlas, and would be
/// decoded again in every frame.
constexpr float kDenseScale = 0.6f;
constexpr int kDenseSide = 4096;
constexpr int kLargestShared = 640;
constexpr size_t kMostLargePixels = 6'000'000;
/// How long a full texture stays readable: what is still drawn by then is added again.
constexpr int kMovingFrames = 90;
/// About a tenth of a millisecond of copying.
constexpr size_t kMostMovedEachFrame = 256 * 1024;
constexpr size_t kReleasedEachFrame = size_t{1} << 20;
/// When the current texture is this full, the next one is readied.
constexpr float kReadyNextWhenFull = 0.8f;

/// A texture whose memory is already in place: writing the first picture to a page of fresh
/// memory costs microseconds, and a texture's first pictures touch hundreds of pages.
std::shared_ptr<Texture> Readied(int side) {
  auto texture = std::make_shared<Texture>(side, side);
  Bitmap& pixels = texture->Edit(0, 0);
  constexpr size_t kPixelsAPage = 4096 / sizeof(uint32_t);
  for (size_t i = 0; i < pixels.pixels.size(); i += kPixelsAPage) pixels.pixels[i] = 0;
  return texture;
}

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
  if (moving_) retired_.push_back(moving_);
  moving_ = texture_;
  framesMoving_ = 0;
  movingDrawn_ = true;
  side_ = scale_ > kDenseScale ? kDenseSide : kUsualSide;
  TakeReadied();
  texture_ = std::exchange(readied_, nullptr);
  if (texture_ && texture_->Pixels().width != side_) {
    releasing_.Add(std::exchange(texture_->Edit(0, 0), Bitmap()).pixels);
    texture_ = nullptr;
  }
  // The first is readied at once, while the game starts. One that is not ready in time takes in
  // its pages as pictures go into it, a few each frame.
  if (!texture_) {
    texture_ = generation_ == 0 ? Readied(side_) : std::make_shared<Texture>(side_, side_);
  }
  shelves_.clear();
  ++generation_;

  Bitmap white(2, 2);
  std::ranges::fill(white.pixels, 0xffffffff);
  white_ = Add(white);
  white_.uv = {white_.uv.Centre(), white_.uv.Centre()};
}

void Atlas::TakeReadied() {
  if (next_.valid() && next_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    readied_ = next_.get();
  }
}

void Atlas::BeginFrame(float scale) {
  scale_ = scale;
  TakeReadied();
  // It goes once a frame has drawn nothing from it, or at the latest after a while.
  if (moving_ && (!std::exchange(movingDrawn_, false) || ++framesMoving_ > kMovingFrames)) {
    retired_.push_back(std::exchange(moving_, {}));
  }
  pixelsMovedThisFrame_ = 0;
  // Emptied and not just dropped, since sprites that are no longer drawn still point to them.
  for (const auto& texture : retired_) {
    releasing_.Add(std::exchange(texture->Edit(0, 0), Bitmap()).pixels);
  }
  retired_.clear();
  releasing_.Step(kReleasedEachFrame);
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

std::optional<TextureRegion> Atlas::Place(const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const auto at = Reserve(size + 2);
  if (!at) return std::nullopt;
  CopyWithMargin(bitmap, texture_->Edit(at->y, at->y + size.y + 2), *at);
  const int rowsInUse = shelves_.back().top + shelves_.back().height;
  // Not while a full one is still kept: three at once would be more memory than the game needs.
  if (!next_.valid() && !readied_ && !moving_ &&
      static_cast<float>(rowsInUse) > kReadyNextWhenFull * static_cast<float>(side_)) {
    next_ = std::async(std::launch::async, Readied, side_);
  }
  return TextureRegion{texture_, {Vec2(*at + 1) / Vec2(side_), Vec2(*at + 1 + size) / Vec2(side_)}};
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
    if (largePixels_ > kMostLargePixels) {
      std::ranges::move(std::exchange(large_, {}), std::back_inserter(retired_));
      largePixels_ = 0;
    }
    largePixels_ += bitmap.pixels.size();
    const auto& own = large_.emplace_back(std::make_shared<Texture>(0, 0));
    own->Edit(0, bitmap.height) = bitmap;
    return {own, {{0, 0}, {1, 1}}};
  }
  if (auto placed = Place(bitmap)) return *std::move(placed);
  StartAfresh();
  return *Place(bitmap);
}

Atlas::Standing Atlas::StandingOf(const TextureRegion& region) const {
  if (!region.texture) return Standing::Gone;
  if (region.texture == texture_) return Standing::Current;
  if (region.texture == moving_) return Standing::Moving;
  return std::ranges::find(large_, region.texture) != large_.end() ? Standing::Current
                                                                   : Standing::Gone;
}

void Atlas::Move(TextureRegion& region) {
  if (!moving_ || region.texture != moving_) return;
  movingDrawn_ = true;
  if (pixelsMovedThisFrame_ > kMostMovedEachFrame) return;
  const Bitmap& from = moving_->Pixels();
  const glm::ivec2 at(glm::round(region.uv.min * Vec2(from.width, from.height)));
  const glm::ivec2 end(glm::round(region.uv.max * Vec2(from.width, from.height)));
  if (end.x <= at.x || end.y <= at.y) return;
  Bitmap picture(end.x - at.x, end.y - at.y);
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(from.Row(at.y + y) + at.x, picture.width, picture.Row(y));
  }
  // With the current texture full too, the picture stays where it is until the full one goes,
  // and is added again then.
  if (auto placed = Place(picture)) {
    region = *std::move(placed);
    pixelsMovedThisFrame_ += picture.pixels.size();
  }
}

}  // namespace engine
