// What the thread that mixes allocates while it fills the sound server's stream: the game's sound
// card plays the mixer through the server that the environment names, with the frame clock run as
// a frame loop runs it, and this program counts the allocations made inside the stream's write
// callbacks. It stands between the engine and the client library: its own `malloc`, `calloc` and
// `realloc` count and pass on to the C library's, and its own `pa_stream_set_write_callback` wraps
// the engine's callback in one that counts.
//
// usage: mixing-allocations SECONDS   (prints "callbacks N allocations N")

#include <dlfcn.h>
#include <pulse/stream.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/clock.h"
#include "engine/loop/frame_clock.h"
#include "engine/window/sound_card.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
}

namespace {

thread_local bool counting = false;
std::atomic<long> allocations = 0;
std::atomic<long> callbacks = 0;

/// The engine's callback, and what it is called with: one stream at a time.
pa_stream_request_cb_t engineWrite = nullptr;
void* engineData = nullptr;

void CountedWrite(pa_stream* stream, size_t bytes, void*) {
  counting = true;
  engineWrite(stream, bytes, engineData);
  counting = false;
  ++callbacks;
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  if (counting) ++allocations;
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  if (counting) ++allocations;
  return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
  if (counting) ++allocations;
  return __libc_realloc(memory, size);
}

void pa_stream_set_write_callback(pa_stream* stream, pa_stream_request_cb_t callback, void* data) {
  using Set = void (*)(pa_stream*, pa_stream_request_cb_t, void*);
  static const auto set = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "pa_stream_set_write_callback"));
  engineWrite = callback;
  engineData = data;
  set(stream, callback ? CountedWrite : nullptr, nullptr);
}

}  // extern "C"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mixing-allocations SECONDS\n");
    return 2;
  }
  const auto length = std::chrono::duration<double>(std::stod(argv[1]));
  auto card = std::make_unique<engine::SoundCard>();
  const engine::SteadyClock wall;
  engine::FrameClock clock(wall, 0);
  for (const auto end = std::chrono::steady_clock::now() + length;
       std::chrono::steady_clock::now() < end;) {
    clock.Advance();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  card.reset();
  std::printf("callbacks %ld allocations %ld\n", callbacks.load(), allocations.load());
}
