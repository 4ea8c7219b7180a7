#pragma once

#include <functional>
#include <string>

#include "support/child_process.h"

namespace support {

/// Does `act` again and again until `done`, for at most some two minutes.
bool Repeat(const std::function<void()>& act, const std::function<bool()>& done);

/// A screen of the test's own for the real program to open its window on, under Xvfb.
class VirtualScreen {
 public:
  /// `size` as Xvfb takes it: "1920x1080x24".
  explicit VirtualScreen(const std::string& size);

  /// Waits until the screen takes clients.
  bool Ready() const;
  /// "DISPLAY=:N", for `env`; empty until it is ready.
  std::string Display() const;
  std::string Output() const { return server_.Output(); }
  /// Goes away under its clients, killed, as a desktop that logs out takes its display.
  void Kill() { server_.Stop(SIGKILL); }

 private:
  ChildProcess server_;
};

}  // namespace support
