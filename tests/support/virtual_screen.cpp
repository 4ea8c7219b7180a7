#include "support/virtual_screen.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"

namespace support {

bool Repeat(const std::function<void()>& act, const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 150 && !done(); ++attempt) {
    act();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  return done();
}

// Never reset: a server that resets as its last client leaves, as an xprop may while a window
// manager is still connecting, turns the next client away.
VirtualScreen::VirtualScreen(const std::string& size)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"}) {}

bool VirtualScreen::Ready() const {
  return Repeat([] {}, [this] { return !Display().empty(); });
}

// Xvfb prints the number of its display once it is ready.
std::string VirtualScreen::Display() const {
  for (const std::string& line : engine::Split(server_.Output(), "\n")) {
    if (engine::ParseInt(line)) return "DISPLAY=:" + line;
  }
  return "";
}

}  // namespace support
