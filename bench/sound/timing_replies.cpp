// What a sound server's timing replies hold for a stream like the game's, which asks for 60 ms
// and for a reply after each write: one line a reply, with its read index also in quanta of 1024
// frames, the sink's latency it gives, and the latency that the client library works out from
// them. This is what `HeardPosition` is fed.
//
// usage: timing-replies [SECONDS]

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr int kRate = 44'100;
// Two float samples, 8 bytes. PulseAudio counts indexes and buffer sizes in bytes, so this
// converts both ways and must match the format and channels set in `main`.
constexpr int kFrameBytes = 2 * sizeof(float);

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double start = Now();

// Runs on the loop's thread when the server wants data, and answers with silence, as zero bytes
// are float zeros. `pa_stream_begin_write` may lower `bytes`, so the fill and the write use the
// value it leaves.
void Write(pa_stream* stream, size_t bytes, void*) {
  void* data = nullptr;
  if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data) return;
  std::memset(data, 0, bytes);
  pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
  // The reply reaches `Timed` through the latency update callback, so none is passed here.
  // Dropping the reference does not cancel the request.
  if (pa_operation* update = pa_stream_update_timing_info(stream, nullptr, nullptr)) {
    pa_operation_unref(update);
  }
}

void Timed(pa_stream* stream, void*) {
  const pa_timing_info* timing = pa_stream_get_timing_info(stream);
  pa_usec_t latency = 0;
  int negative = 0;
  if (!timing || pa_stream_get_latency(stream, &latency, &negative) < 0) return;
  // The timestamp is wall-clock time but `start` is steady, so the reply's age is taken from
  // `Now()`: an age of 2000 µs at 5.010 s gives 5.008 s.
  const double made = Now() - static_cast<double>(pa_timeval_age(&timing->timestamp)) / 1e6;
  const auto read = timing->read_index / kFrameBytes;
  std::printf(
      "%9.3f ms: read %7lld (%8.3f quanta of 1024), written %7lld, sink latency %6.2f ms,"
      " %s; the library's latency %s%.2f ms\n",
      1000 * (made - start), static_cast<long long>(read), static_cast<double>(read) / 1024,
      static_cast<long long>(timing->write_index / kFrameBytes),
      static_cast<double>(timing->sink_usec) / 1000, timing->playing ? "playing" : "not playing",
      negative ? "-" : "", static_cast<double>(latency) / 1000);
}

// Call with the loop's lock held: the wait releases it and takes it back. Any signal wakes it, so
// `ready` is tested again each time, and throws on a failed state, which would never become ready.
template <class Ready>
void Settle(pa_threaded_mainloop* loop, Ready ready) {
  while (!ready()) pa_threaded_mainloop_wait(loop);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::stod(argv[1]) : 3;
  pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
  pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "timing-replies");
  const auto signal = [](auto*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  };
  pa_context_set_state_callback(context, signal, loop);
  if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return 1;
  // Held before the thread starts, so no state change is handled until `Settle` waits.
  pa_threaded_mainloop_lock(loop);
  pa_threaded_mainloop_start(loop);
  Settle(loop, [&] {
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) throw std::runtime_error("no server");
    return pa_context_get_state(context) == PA_CONTEXT_READY;
  });
  const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kRate, .channels = 2};
  pa_stream* stream = pa_stream_new(context, "Sound", &format, nullptr);
  pa_stream_set_state_callback(stream, signal, loop);
  pa_stream_set_write_callback(stream, Write, nullptr);
  pa_stream_set_latency_update_callback(stream, Timed, nullptr);
  // 60 ms is 2646 frames, or 21168 bytes; 5 ms is 220.5 frames, cut to 220, or 1760 bytes.
  // `UINT32_MAX` leaves a field to the server.
  const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                              .tlength = kRate * 60 / 1000 * kFrameBytes,
                              .prebuf = UINT32_MAX,
                              .minreq = kRate * 5 / 1000 * kFrameBytes,
                              .fragsize = UINT32_MAX};
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
  pa_stream_connect_playback(stream, nullptr, &buffer, flags, nullptr, nullptr);
  Settle(loop, [&] {
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) throw std::runtime_error("no stream");
    return pa_stream_get_state(stream) == PA_STREAM_READY;
  });
  pa_threaded_mainloop_unlock(loop);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  pa_threaded_mainloop_lock(loop);
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
  pa_context_disconnect(context);
  pa_context_unref(context);
  // Stopping joins the loop's thread, which may need the lock to finish, so the lock must be
  // released first.
  pa_threaded_mainloop_unlock(loop);
  pa_threaded_mainloop_stop(loop);
  pa_threaded_mainloop_free(loop);
}
