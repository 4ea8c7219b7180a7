#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/zeroed_allocator.h"

namespace engine {

/// Pixels in memory: rows from the top, bytes R, G, B, A with premultiplied alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  using Pixels = std::vector<uint32_t, ZeroedAllocator<uint32_t>>;
  Pixels pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  /// From the header alone; none for what `DecodePng` would refuse at sight.
  static std::optional<glm::ivec2> PngSize(std::string_view bytes);
  /// Reads a PNG of at most 4096 pixels a side. Safe on any thread.
  static Result<Bitmap> DecodePng(std::string_view bytes);
  Result<> SavePng(const Path& path) const;

  uint32_t* Row(int y) { return pixels.data() + size_t(y) * width; }
  const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * width; }
  /// Half as wide and high, rounded up.
  Bitmap Halved() const;
};

/// A bitmap that is mirrored on the graphics card.
class Texture {
 public:
  Texture(int width, int height);

  const Bitmap& Pixels() const { return bitmap_; }
  /// The bitmap, for changing the rows from `top` up to `bottom`.
  Bitmap& Edit(int top, int bottom);
  /// The rows changed since this was last asked.
  std::pair<int, int> TakeChangedRows();

 private:
  Bitmap bitmap_;
  int changedTop_ = 0;
  int changedBottom_ = 0;
};

}  // namespace engine
