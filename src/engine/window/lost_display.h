#pragma once

namespace engine {

/// Ends the program, with status 1 and one line on standard error, at once when any of its
/// threads finds that the X display has gone away, as it does when the desktop logs out. Call it
/// once the display is open.
void EndWhenTheDisplayGoes();

}  // namespace engine
