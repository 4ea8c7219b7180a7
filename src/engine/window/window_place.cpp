/*
 * Works out where and how large a window opens, and turns that place into text and back.
 * `ParseWindowPlace` checks only that its text is well formed and its numbers in range, so a size
 * it accepts may still be unplayable or larger than the display; `FittedPlace` then holds it
 * against the usable areas. Neither keeps state between calls.
 */
#include "engine/window/window_place.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/window/letterbox.h"

namespace engine {
namespace {

/// Far beyond any desktop, and small enough that sums of them cannot overflow.
constexpr int kFarthest = 1 << 16;

// The far edges are left out, so a point on the border of two adjoining areas lies in one of them
// only.
bool Within(glm::ivec2 point, const DesktopArea& area) {
  return glm::all(glm::greaterThanEqual(point, area.corner)) &&
         glm::all(glm::lessThan(point, area.corner + area.size));
}

glm::ivec2 Centred(glm::ivec2 size, const DesktopArea& area) {
  return area.corner + (area.size - size) / 2;
}

std::optional<glm::ivec2> ParsePair(std::string_view first, std::string_view second, int least) {
  const auto x = ParseInt(first), y = ParseInt(second);
  if (!x || !y || std::min(*x, *y) < least || std::max(*x, *y) > kFarthest) return std::nullopt;
  return glm::ivec2(*x, *y);
}

}  // namespace

glm::ivec2 SizeThatFits(const DesktopArea& usable) {
  // Of 1080 rows, 960 are kept for the window; a box that high gives a factor of 60 and a window
  // of 540 by 960.
  const Vec2 room = Vec2(usable.size) * Vec2(1, 8 / 9.f);
  return glm::ivec2(9, 16) * (Letterbox(room).size.y / 16);
}

WindowPlace FittedPlace(const std::optional<WindowPlace>& kept,
                        std::span<const DesktopArea> usable) {
  const DesktopArea first = usable.empty() ? DesktopArea{{0, 0}, {1920, 1080}} : usable.front();
  if (!kept) return {.size = SizeThatFits(first)};
  WindowPlace place = *kept;
  const DesktopArea* display = nullptr;
  if (place.corner) {
    // The display is the one that holds the window's middle, so a window across two displays is
    // fitted to one of them.
    const glm::ivec2 middle = *place.corner + place.size / 2;
    for (const DesktopArea& area : usable) {
      if (Within(middle, area)) display = &area;
    }
  }
  if (!display) {
    place.corner.reset();
    display = &first;
  }
  const bool fits = glm::all(glm::greaterThanEqual(place.size, kSmallestWindow)) &&
                    glm::all(glm::lessThanEqual(place.size, display->size));
  if (!fits) {
    place.size = SizeThatFits(*display);
    if (place.corner) place.corner = Centred(place.size, *display);
  }
  if (place.corner) {
    // The upper limit makes sense only once the size fits, so this follows the resizing. On a
    // display 1920 wide from 0, a window 540 wide at 1500 moves to 1380.
    place.corner =
        glm::clamp(*place.corner, display->corner, display->corner + display->size - place.size);
  }
  return place;
}

std::string WindowPlaceText(const WindowPlace& place) {
  std::string text = fmt::format("size {} {}\n", place.size.x, place.size.y);
  if (place.corner) text += fmt::format("corner {} {}\n", place.corner->x, place.corner->y);
  if (place.fullScreen) text += "full-screen\n";
  return text;
}

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  WindowPlace place;
  bool sized = false;
  for (const std::string& line : Split(text, "\n")) {
    const std::vector<std::string> words = Split(line, " ");
    if (words.size() == 1 && words[0].empty()) continue;
    if (words.size() == 1 && words[0] == "full-screen") {
      place.fullScreen = true;
    } else if (words.size() == 3 && words[0] == "size") {
      const auto size = ParsePair(words[1], words[2], 1);
      if (!size) return std::nullopt;
      place.size = *size;
      sized = true;
    } else if (words.size() == 3 && words[0] == "corner") {
      // Negative numbers are allowed, for displays to the left of or above the first.
      place.corner = ParsePair(words[1], words[2], -kFarthest);
      if (!place.corner) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // The size is the one part without a default, so a text that lacks it is refused.
  if (!sized) return std::nullopt;
  return place;
}

}  // namespace engine
