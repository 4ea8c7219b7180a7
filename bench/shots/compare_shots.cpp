// Compares two folders of screen shots, as the screens journeys write them, pixel by pixel, and
// puts each folder's shots side by side on a contact sheet.
// usage: compare-shots BEFORE AFTER SHEETS_FOLDER

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"

namespace {

using engine::Bitmap;
namespace fs = std::filesystem;

/// A shot on the sheet is this much smaller than the screen.
constexpr int kShrink = 6;
constexpr int kColumns = 12;

// Channel 0 is the lowest byte: for 0xff402010 it is 0x10, and channel 3 is 0xff.
int Channel(uint32_t pixel, int channel) { return static_cast<int>(pixel >> (8 * channel) & 0xff); }

// Each small pixel is the average of a block of 6 by 6, channel by channel. Pixels beyond the last
// whole block are dropped: a width of 543 gives 90 columns and leaves 3 pixels out.
Bitmap Shrunk(const Bitmap& shot) {
  Bitmap small(shot.width / kShrink, shot.height / kShrink);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      uint32_t packed = 0;
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < kShrink; ++dy) {
          for (int dx = 0; dx < kShrink; ++dx) {
            sum += Channel(shot.Row(y * kShrink + dy)[x * kShrink + dx], channel);
          }
        }
        packed |= static_cast<uint32_t>(sum / (kShrink * kShrink)) << (8 * channel);
      }
      small.Row(y)[x] = packed;
    }
  }
  return small;
}

// Lays the shots out row by row, in cells sized by the first shot plus 4 pixels, which leaves a
// border of 2 on every side.
Bitmap Sheet(const std::vector<Bitmap>& shots) {
  if (shots.empty()) return {};
  const int width = shots[0].width, height = shots[0].height;
  // Rounds up, so 12 shots take one row and 13 take two.
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  Bitmap sheet(kColumns * (width + 4), rows * (height + 4));
  std::ranges::fill(sheet.pixels, 0xff202020u);
  for (size_t i = 0; i < shots.size(); ++i) {
    const int left = static_cast<int>(i % kColumns) * (width + 4) + 2;
    const int top = static_cast<int>(i / kColumns) * (height + 4) + 2;
    // A shot larger than the first is cropped to its cell, which keeps it from writing over its
    // neighbours; a smaller one leaves background showing.
    for (int y = 0; y < std::min(height, shots[i].height); ++y) {
      std::copy_n(shots[i].Row(y), std::min(width, shots[i].width), sheet.Row(top + y) + left);
    }
  }
  return sheet;
}

// A file that cannot be read and one that cannot be decoded both come back empty, so the caller
// treats them alike.
std::optional<Bitmap> Read(const fs::path& path) {
  const auto bytes = engine::ReadFile(path);
  if (!bytes) return std::nullopt;
  auto bitmap = Bitmap::DecodePng(*bytes);
  if (!bitmap) return std::nullopt;
  return *std::move(bitmap);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: compare-shots BEFORE AFTER SHEETS_FOLDER\n");
    return 2;
  }
  const fs::path before = argv[1], after = argv[2], sheets = argv[3];
  std::vector<fs::path> names;
  // The first folder alone decides which shots are compared; names are kept relative so that they
  // can be looked up under both.
  for (const auto& entry : fs::recursive_directory_iterator(before)) {
    if (entry.path().extension() == ".png") names.push_back(fs::relative(entry.path(), before));
  }
  // A directory is walked in no particular order; sorting makes the report and the sheets come out
  // alike from run to run.
  std::ranges::sort(names);

  std::vector<Bitmap> beforeSheet, afterSheet;
  int largest = 0, missing = 0;
  size_t differing = 0, pixels = 0;
  for (const fs::path& name : names) {
    const auto old = Read(before / name), now = Read(after / name);
    // The sizes must match because the loop below uses one index for both pixel arrays. A shot
    // that fails here goes on neither sheet, so a given cell shows the same screen on both.
    if (!old || !now || old->width != now->width || old->height != now->height) {
      fmt::print("{}: missing or of another size\n", name.string());
      ++missing;
      continue;
    }
    int worst = 0;
    size_t changed = 0;
    for (size_t i = 0; i < old->pixels.size(); ++i) {
      // A pixel's difference is that of its worst channel: 10, 20, 30 against 12, 20, 25 gives 5,
      // and counts as one changed pixel.
      int most = 0;
      for (int channel = 0; channel < 4; ++channel) {
        most = std::max(
            most, std::abs(Channel(old->pixels[i], channel) - Channel(now->pixels[i], channel)));
      }
      changed += most > 0;
      worst = std::max(worst, most);
    }
    if (worst > 0) {
      fmt::print("{}: {} pixels differ, by at most {}\n", name.string(), changed, worst);
    }
    largest = std::max(largest, worst);
    differing += changed;
    pixels += old->pixels.size();
    // Only the shrunk copies outlive the round, so the full-size shots are in memory one pair at a
    // time.
    beforeSheet.push_back(Shrunk(*old));
    afterSheet.push_back(Shrunk(*now));
  }
  fs::create_directories(sheets);
  (void)Sheet(beforeSheet).SavePng(sheets / "before.png");
  (void)Sheet(afterSheet).SavePng(sheets / "after.png");
  fmt::print("{} shots, {} missing; {} of {} pixels differ; the largest difference is {} of 255\n",
             names.size(), missing, differing, pixels, largest);
  // Differing pixels are reported but do not fail the run; only missing or mismatched shots do,
  // and wrong arguments return 2.
  return missing > 0 ? 1 : 0;
}
