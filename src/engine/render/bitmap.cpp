/*
 * Decodes, saves and halves bitmaps, and tracks which rows of a texture have changed. A PNG passes
 * from the header check through SDL's decoder to `Premultiplied`, and `Halved` then averages
 * pixels in that form. `Edit` widens a single range of rows, which `TakeChangedRows` hands over
 * and empties.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kLargestSide = 4096;

// Alpha is the top byte. Adding 127 rounds to the nearest: a channel of 200 at alpha 128 gives
// (25600 + 127) / 255 = 100.
uint32_t Premultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  const auto channel = [&](int shift) {
    return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift;
  };
  return channel(0) | channel(8) | channel(16) | alpha << 24;
}

// Sums two channels at once, each with 16 bits of room: four times 255 plus 2 for rounding is
// 1022, so nothing carries into the neighbour. 255, 255, 0 and 0 give 514 >> 2 = 128.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const auto alternate = [&](int shift) {
    constexpr uint32_t kMask = 0x00ff00ff;
    const uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) +
                         (d >> shift & kMask) + 0x00020002;
    return (sum >> 2 & kMask) << shift;
  };
  return alternate(0) | alternate(8);
}

}  // namespace

std::optional<glm::ivec2> Bitmap::PngSize(std::string_view bytes) {
  // The decoder would skip another chunk in the header's place, and take any size after it.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and spoil
    // the bytes before it.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
  };
  const uint32_t width = bigEndian(16), height = bigEndian(20);
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) return std::nullopt;
  return glm::ivec2(width, height);
}

Result<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
  if (!PngSize(bytes)) return Failure{"not a PNG of a usable size"};
  const Surface read(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
  const Surface rgba(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0)
                          : nullptr);
  if (!rgba) return Failure{SDL_GetError()};

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch counts bytes and may include padding, so rows are not found by the width.
    const auto* row = static_cast<const uint32_t*>(rgba->pixels) + y * rgba->pitch / 4;
    std::transform(row, row + bitmap.width, bitmap.Row(y), Premultiplied);
  }
  return bitmap;
}

Result<> Bitmap::SavePng(const Path& path) const {
  // The surface borrows these pixels. Its format has no alpha, so colours are saved as already
  // multiplied.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()),
                                                           width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_XBGR8888));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) return Failure{SDL_GetError()};
  return {};
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const uint32_t *upper = Row(2 * y), *lower = Row(std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      // At an odd edge the last column counts twice: width 5 gives 3, and x = 2 takes column 4 for
      // both.
      const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
      half.Row(y)[x] = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Texture::Texture(int width, int height) : bitmap_(width, height) {}

Bitmap& Texture::Edit(int top, int bottom) {
  // Equal ends mean that no row changed. Otherwise the range also takes in the rows between: 0 to
  // 10, then 50 to 60, gives 0 to 60.
  const bool unchanged = changedTop_ == changedBottom_;
  changedTop_ = unchanged ? top : std::min(changedTop_, top);
  changedBottom_ = unchanged ? bottom : std::max(changedBottom_, bottom);
  return bitmap_;
}

std::pair<int, int> Texture::TakeChangedRows() {
  return {std::exchange(changedTop_, 0), std::exchange(changedBottom_, 0)};
}

}  // namespace engine
