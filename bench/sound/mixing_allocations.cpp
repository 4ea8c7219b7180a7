// What the thread that mixes allocates while it fills the sound server's stream: the game's sound
// card plays the mixer through the server that the environment names, with the frame clock run as
// a frame loop runs it, and this program counts the allocations made inside the stream's write
// callbacks, or inside the process callbacks of PipeWire's own stream. It stands between the
// engine and the client libraries: its own `malloc`, `calloc` and `realloc` count and pass on to
// the C library's, and its own `pa_stream_set_write_callback` and `pw_stream_add_listener` wrap the
// engine's callback in one that counts.
//
// usage: mixing-allocations SECONDS   (prints "callbacks N allocations N")

#include <dlfcn.h>
#include <pipewire/stream.h>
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

/// The engine's events for PipeWire's stream, and the same with its process callback counted.
const pw_stream_events* engineEvents = nullptr;
void* engineProcessData = nullptr;
pw_stream_events countedEvents{};

void CountedProcess(void*) {
  counting = true;
  engineEvents->process(engineProcessData);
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

void pw_stream_add_listener(pw_stream* stream, spa_hook* listener, const pw_stream_events* events,
                            void* data) {
  using Add = void (*)(pw_stream*, spa_hook*, const pw_stream_events*, void*);
  static const auto add = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "pw_stream_add_listener"));
  if (!events->process) return add(stream, listener, events, data);
  engineEvents = events;
  engineProcessData = data;
  countedEvents = *events;
  countedEvents.process = CountedProcess;
  add(stream, listener, &countedEvents, data);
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
