#include "engine/window/remembered_window.h"

#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr Uint32 kFullScreen = SDL_WINDOW_FULLSCREEN_DESKTOP;

std::vector<DesktopArea> UsableAreas() {
  std::vector<DesktopArea> areas;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
      areas.push_back({{usable.x, usable.y}, {usable.w, usable.h}});
    }
  }
  return areas;
}

/// The window manager's frame around the window: its left and top edges.
glm::ivec2 FrameCorner(SDL_Window* window) {
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) return {0, 0};
  return {left, top};
}

std::optional<WindowPlace> ReadPlace(const Path& file) {
  if (file.empty() || !FileExists(file)) return std::nullopt;
  const Result<std::string> text = ReadFile(file);
  std::optional<WindowPlace> place = text ? ParseWindowPlace(*text) : std::nullopt;
  if (!place) {
    Log::Warning("{} does not say where the window was; it opens as the first time", file.string());
  }
  return place;
}

}  // namespace

bool IsFullScreenSwitch(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

RememberedWindow::RememberedWindow(SDL_Window* window, Path file)
    : window_(window), file_(std::move(file)) {
  place_ = FittedPlace(ReadPlace(file_), UsableAreas());
  SDL_SetWindowSize(window_, place_.size.x, place_.size.y);
  // A window manager frames a window that is not yet shown with its frame's corner where the
  // window asks to be.
  const glm::ivec2 corner = place_.corner.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
  SDL_SetWindowPosition(window_, corner.x, corner.y);
  if (place_.fullScreen) SDL_SetWindowFullscreen(window_, kFullScreen);
  SDL_ShowWindow(window_);
}

void RememberedWindow::Follow(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && Windowed()) Remember();
  const bool pressed = event.type == SDL_KEYDOWN && !event.key.repeat;
  if (pressed && IsFullScreenSwitch(event.key.keysym)) SwitchFullScreen();
}

void RememberedWindow::Save() {
  if (file_.empty()) return;
  if (Windowed()) Remember();
  place_.fullScreen = (SDL_GetWindowFlags(window_) & kFullScreen) != 0;
  if (const Result<> written = WriteFile(file_, WindowPlaceText(place_)); !written) {
    Log::Warning("The window's place is not kept: {}", written.Reason());
  }
}

void RememberedWindow::SwitchFullScreen() {
  const bool fullScreen = (SDL_GetWindowFlags(window_) & kFullScreen) != 0;
  if (!fullScreen && Windowed()) Remember();
  // The window manager gives the window back the place that it had, even to one that opened full
  // screen: it was sized and placed before it was shown.
  SDL_SetWindowFullscreen(window_, fullScreen ? 0 : kFullScreen);
}

bool RememberedWindow::Windowed() const {
  constexpr Uint32 kNotWindowed =
      SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  return (SDL_GetWindowFlags(window_) & kNotWindowed) == 0;
}

void RememberedWindow::Remember() {
  glm::ivec2 corner, size;
  SDL_GetWindowPosition(window_, &corner.x, &corner.y);
  SDL_GetWindowSize(window_, &size.x, &size.y);
  place_.corner = corner - FrameCorner(window_);
  place_.size = size;
}

}  // namespace engine
