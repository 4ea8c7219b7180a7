/*
 * Hands clipboard, browser and rumble requests to the pump thread as closures with their own
 * copies of the arguments, so the result tells only what the post returned, while the locale is
 * read on the calling thread.
 */
#include "engine/window/desktop.h"

#include "engine/base/log.h"
#include "engine/base/owned.h"
#include "engine/window/input_pump.h"

namespace engine {
namespace {

void RumbleFirstGamepad(int milliseconds) {
  static SDL_GameController* gamepad = nullptr;
  if (!SDL_GameControllerGetAttached(gamepad) && SDL_NumJoysticks() > 0) {
    gamepad = SDL_GameControllerOpen(0);
  }
  constexpr Uint16 kStrength = 0x8000;
  // A negative length would turn into a huge unsigned duration, so it counts as 0.
  if (gamepad) SDL_GameControllerRumble(gamepad, kStrength, kStrength, std::max(milliseconds, 0));
}

}  // namespace

bool Desktop::SetClipboard(const std::string& text) {
  return PumpThread::Post([text] { SDL_SetClipboardText(text.c_str()); });
}

bool Desktop::OpenUrl(const std::string& url) {
  return PumpThread::Post([url] {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("No browser opened: {}", SDL_GetError());
  });
}

bool Desktop::Rumble(int milliseconds) {
  return PumpThread::Post([milliseconds] { RumbleFirstGamepad(milliseconds); });
}

std::string Desktop::Locale() {
  const Owned<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
  if (!first || !first->language) return "";
  return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

}  // namespace engine
