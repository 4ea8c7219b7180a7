#include "game/tools/debug/show_fps.h"
#include "support/shortcuts.h"

using namespace game;

/// Types each line into the console of one long-running game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[clang::no_destroy]] static support::Player player;
  for (const std::string& line : Split({reinterpret_cast<const char*>(data), size}, "\n")) {
    if (!RunConsoleCommand(player, line)) std::abort();
  }
  for (const char* overlay : {"ShowFPS", "pfb_GameCenterStateListener"}) {
    while (Object* piledUp = Object::FindActive(overlay)) piledUp->DestroyNow();
  }
  player.TakeEvents();
  // These are logged on purpose. Any other error is an exception that a hook has thrown.
  static const std::set<std::string> kMeant{"Test", "true", "false",
                                            "The ad service has no debug view"};
  for (const std::string& error : player.TakeErrors()) {
    if (!kMeant.contains(error)) std::abort();
  }
  return 0;
}
