#include "engine/window/sound_server.h"

#include <SDL.h>
#include <pulse/pulseaudio.h>

#include <chrono>
#include <span>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"

namespace engine {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

/// From the mixer to the ear, through the stream and the server's own buffer. A drawing that fills
/// every core can keep the thread that mixes from running for some milliseconds, and the stream
/// must not run dry meanwhile. A few milliseconds, one callback's worth, clicked several times a
/// second; 40 ms still clicked now and then with a busy loop on every core.
constexpr milliseconds kLatency{60};
/// How much the server asks for at a time: small, so that what it holds stays near the whole.
constexpr milliseconds kRequest{5};
constexpr int kFrameBytes = 2 * sizeof(float);

uint32_t Bytes(microseconds time) {
  return static_cast<uint32_t>(time.count() * kMixRate / 1'000'000 * kFrameBytes);
}

/// Waits on the loop, whose lock is held, until `state` has settled; true once it is ready.
template <class State>
bool Settle(pa_threaded_mainloop* loop, State state) {
  for (;;) {
    switch (state()) {
      case PA_STREAM_READY: return true;
      case PA_STREAM_FAILED:
      case PA_STREAM_TERMINATED: return false;
      default: pa_threaded_mainloop_wait(loop);
    }
  }
}

pa_stream_state_t AsStream(pa_context_state_t state) {
  switch (state) {
    case PA_CONTEXT_READY: return PA_STREAM_READY;
    case PA_CONTEXT_FAILED: return PA_STREAM_FAILED;
    case PA_CONTEXT_TERMINATED: return PA_STREAM_TERMINATED;
    default: return PA_STREAM_CREATING;
  }
}

}  // namespace

std::unique_ptr<SoundServer> SoundServer::Connect() {
  auto server = std::make_unique<SoundServer>(Key());
  if (!server->Open()) return nullptr;
  return server;
}

SoundServer::SoundServer(Key) : loop_(pa_threaded_mainloop_new()) {}

bool SoundServer::Open() {
  const char* name = SDL_GetHint(SDL_HINT_APP_NAME);
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name ? name : "game");
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), nullptr, properties);
  pa_proplist_free(properties);
  const auto signal = [](auto*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  };
  pa_context_set_state_callback(context_, signal, loop_);
  // A game that starts a server where there is none would leave it behind.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;

  pa_threaded_mainloop_lock(loop_);
  pa_threaded_mainloop_start(loop_);
  const bool connected = Settle(loop_, [this] { return AsStream(pa_context_get_state(context_)); });
  if (connected) {
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kMixRate, .channels = 2};
    stream_ = pa_stream_new(context_, "Sound", &format, nullptr);
    pa_stream_set_state_callback(stream_, signal, loop_);
    pa_stream_set_write_callback(stream_, Write, this);
    const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                                .tlength = Bytes(kLatency),
                                .prebuf = UINT32_MAX,
                                .minreq = Bytes(kRequest),
                                .fragsize = UINT32_MAX};
    // The server's timing, updated by itself and told between updates, says what is heard.
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
    pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr);
  }
  const bool playing = connected && Settle(loop_, [this] { return pa_stream_get_state(stream_); });
  pa_threaded_mainloop_unlock(loop_);
  return playing;
}

SoundServer::~SoundServer() {
  pa_threaded_mainloop_lock(loop_);
  if (stream_) {
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

void SoundServer::Write(pa_stream* stream, size_t bytes, void*) {
  Mixer& mixer = Mixer::Instance();
  while (bytes >= kFrameBytes) {
    void* data = nullptr;
    size_t size = bytes - bytes % kFrameBytes;
    if (pa_stream_begin_write(stream, &data, &size) < 0 || !data) return;
    size -= size % kFrameBytes;
    if (size == 0) return pa_stream_cancel_write(stream), void();
    mixer.Mix(std::span(static_cast<float*>(data), size / sizeof(float)));
    pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
    bytes -= size;
  }
  pa_usec_t latency = 0;
  int negative = 0;
  if (pa_stream_get_latency(stream, &latency, &negative) < 0) return;
  const auto queued = static_cast<int>(latency * kMixRate / 1'000'000);
  mixer.MarkHeard(SteadyClock().Seconds(), negative ? -queued : queued);
}

}  // namespace engine
