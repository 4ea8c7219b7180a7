/*
 * Follows a real run of the game from outside, through its analytics file and its output, and
 * clicks in its window with xdotool.
 */
#include "support/game_home.h"

#include <chrono>
#include <thread>

#include "engine/base/files.h"

namespace support {

using namespace std::chrono_literals;

bool GameHome::Sent(const std::string& event) const {
  const auto events = engine::ReadFile(*this / ".local/share/orvanta/Events/analytics.jsonl");
  // The quotes make the name match whole: "Show_200" is not found in "Show_2001". A file that
  // cannot be read counts as not sent.
  return events && events->find('"' + event + '"') != std::string::npos;
}

bool GameHome::ReachHome(const ChildProcess& game, const VirtualScreen& screen) const {
  if (!Repeat([] {}, [&] { return Sent("Show_200"); })) return false;
  std::this_thread::sleep_for(2s);
  // "Later", at a point of the 1080×1920 screen shown in the 540×960 window.
  ChildProcess({"env", screen.Display(), "xdotool", "search", "--name", "Orvanta", "mousemove",
                "--window", "%1", "270", "862", "click", "1"})
      .Wait();
  std::this_thread::sleep_for(2s);
  return game.Output().find("error") == std::string::npos;
}

}  // namespace support
