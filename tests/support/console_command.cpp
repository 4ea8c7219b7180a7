#include "support/shortcuts.h"

namespace support {

// TODO: comes with the console.
Outcome RunConsoleCommand(Player&, const std::string&) {
  return testing::AssertionFailure() << "no console";
}

}  // namespace support
