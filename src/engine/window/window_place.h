#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A rectangle of the desktop, in its pixels from the top left.
struct DesktopArea {
  glm::ivec2 corner;
  glm::ivec2 size;
  bool operator==(const DesktopArea&) const = default;
};

/// Where the window stands when it is not full screen, and whether it is.
struct WindowPlace {
  /// That of the window manager's frame. None centres the window on the first display.
  std::optional<glm::ivec2> corner;
  glm::ivec2 size;
  bool fullScreen = false;
  bool operator==(const WindowPlace&) const = default;
};

/// The smallest window in which the game can still be played.
inline constexpr glm::ivec2 kSmallestWindow{180, 320};

/// The largest portrait window that leaves room for a title bar in the area.
glm::ivec2 SizeThatFits(const DesktopArea& usable);

/// Where a window kept from an earlier run opens on today's displays, given the usable area of
/// each, the first display's first. One that no longer fits its display is the portrait size that
/// fits, centred; one that stands out of its display is moved in, and one on no display is
/// centred on the first. With nothing kept, the window opens as it did the first time.
WindowPlace FittedPlace(const std::optional<WindowPlace>& kept,
                        std::span<const DesktopArea> usable);

std::string WindowPlaceText(const WindowPlace& place);
/// None for any text that `WindowPlaceText` would not have written.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);

}  // namespace engine
