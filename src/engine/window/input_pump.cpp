/*
 * Translates SDL events into the game's own, and carries calls from other threads to the one that
 * pumps. `Post` queues an action under a mutex and pushes a user event to wake the pump; `Run`
 * answers that event by emptying the queue.
 */
#include "engine/window/input_pump.h"

#include <mutex>
#include <vector>

#include "engine/window/letterbox.h"
#include "engine/window/remembered_window.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

InputEvent PointerEvent(Kind kind, int x, int y, SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const Vec2 size(width, height);
  // Measures from the window's centre to the pixel's centre, with y pointing up. In an 800 by 600
  // window, pixel (0, 0) gives (-399.5, 299.5) before the division by the scale.
  return {kind, 0, (Vec2(x, y) + 0.5f - size / 2.f) * Vec2(1, -1) / Letterbox(size).scale};
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& key) {
  const bool down = key.state == SDL_PRESSED;
  if (IsFullScreenSwitch(key.keysym)) return std::nullopt;
  // Stands before the test for repeats, so a held Backspace goes on deleting while other keys
  // count once.
  if (key.keysym.sym == SDLK_BACKSPACE && down) return InputEvent{Kind::Backspace};
  if (key.repeat) return std::nullopt;
  if (key.keysym.sym == SDLK_SPACE) return InputEvent{down ? Kind::SpaceDown : Kind::SpaceUp};
  if (!down) return std::nullopt;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE: return InputEvent{Kind::Back};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputEvent{Kind::Enter};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                          event.button.x, event.button.y, window);
    case SDL_MOUSEMOTION: return PointerEvent(Kind::Move, event.motion.x, event.motion.y, window);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = PointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, window);
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Kind::FocusGained};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::FocusLost};
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool PumpThread::Post(std::function<void()> action) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The action is dropped here, not queued, so the caller must handle false.
  if (!driver || driver == std::string_view("offscreen")) return false;
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
  SDL_Event wake{.type = SDL_USEREVENT};
  return SDL_PushEvent(&wake) == 1;
}

bool PumpThread::Run(const SDL_Event& event) {
  if (event.type != SDL_USEREVENT) return false;
  std::unique_lock lock(postedMutex);
  // Takes the whole queue at once: after two posts, the first event runs both actions and the
  // second finds none, yet still counts as handled.
  const auto actions = std::exchange(posted, {});
  // Unlocked before the actions run, since one that posts again would otherwise deadlock.
  lock.unlock();
  for (const auto& action : actions) action();
  return true;
}

}  // namespace engine
