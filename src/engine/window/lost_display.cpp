#include "engine/window/lost_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace engine {
namespace {

/// The status of a game that cannot go on, as when it cannot start.
constexpr int kCannotRun = 1;

/// Written before the display can go, since the thread that finds it gone may be anywhere in a
/// frame and must neither allocate nor wait.
struct {
  std::array<char, 256> text{};
  size_t length = 0;
} line;
std::atomic_flag ending;

/// Writes out what the game printed before; a stream that another thread is writing is left
/// alone, rather than waited for.
void FlushUnlessBusy(FILE* stream) {
  if (ftrylockfile(stream) != 0) return;
  fflush_unlocked(stream);
  funlockfile(stream);
}

// Xlib's own handler calls `exit` on whichever thread meets the loss: the event pump, the game in
// a swap, or the drawing thread. That destroys the static objects (the services, the atlas, the
// caches, the UI's globals) while the game's thread is in a frame, which then crashes and leaves a
// crash report behind. Carrying on is no way out either: the other threads are mid-frame inside
// SDL and the graphics driver, which know no display that vanishes. So the process ends here with
// `_exit`, which destroys nothing. Nothing else needs doing: the store commits every frame to its
// write-ahead log, so at most the frame in hand is lost and the next start finds every frame
// before it; the kernel closes the files and lets go of the data folder's lock. The frame in hand
// is not committed here, since the game's thread may be halfway through its writes, and half a
// frame could hold half a purchase.
//
// This handler serves every display of the process and never returns, so the exit handler that
// Xlib also has (`XSetIOErrorExitHandler`, set per display and run only when this one returns) is
// never reached, and is left alone.
int EndOnLostDisplay(Display* /*display*/) {
  // Another thread may meet the loss at the same time: one line is enough.
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  FlushUnlessBusy(stdout);
  FlushUnlessBusy(stderr);
  if (write(STDERR_FILENO, line.text.data(), line.length) < 0) {
    // Nobody is left to tell.
  }
  _exit(kCannotRun);
}

}  // namespace

void EndWhenTheDisplayGoes() {
  const auto written = fmt::format_to_n(
      line.text.data(), line.text.size() - 1,
      "{}: The display went away, so the game has ended. It was saved up to that moment.\n",
      program_invocation_short_name);
  line.length = std::min(written.size, line.text.size() - 1);
  // A display that has gone can be written to before it is read from: a frame sent by the graphics
  // driver, say. The write to its closed socket then raises SIGPIPE, which would end the game by a
  // signal before Xlib could call the handler. Ignored, the write fails and Xlib calls it. So does
  // a write to a terminal or pipe that the desktop closed as it logged out.
  signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(EndOnLostDisplay);
}

}  // namespace engine
