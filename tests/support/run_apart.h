#pragma once

#include <functional>

namespace support {

/// Runs `body` in a process of its own, and fails the test if it fails there. This is how a
/// journey restarts the game: each run is one call with its own `Player` on the same folders. The
/// caller must not have made a `Player` itself.
void RunApart(const std::function<void()>& body);

}  // namespace support
