#include "engine/window/sound_server.h"

#include <SDL.h>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <span>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"

namespace engine {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

/// From the mixer to the sink, through the stream and the server's own buffer: what a new sound
/// waits before it is heard, for a thread that runs before every ordinary one. This much has a tap
/// heard 9 to 14 ms after it starts, quiet or with every core busy; 20 ms had it heard up to
/// 21.5 ms after. The server's own thread that asks for more is an ordinary one, and on a machine
/// loaded four times over by builds and tests 15 ms and 20 ms both dropped out for 2.5 to 10 ms
/// now and then, so the stream grows where it runs dry (`kGrowth`).
constexpr milliseconds kLatencyFirst{15};
/// Without that priority, a drawing that fills every core can keep the thread that mixes from
/// running for some milliseconds. A few milliseconds, one callback's worth, clicked several times a
/// second; 40 ms still clicked now and then with a busy loop on every core.
constexpr milliseconds kLatencyOrdinary{60};
/// Where the server's own thread still kept the stream waiting, the stream holds this much more
/// each time it runs dry, up to a bound past which a tap would be heard as late.
constexpr milliseconds kGrowth{10};
constexpr milliseconds kMostLatency{100};
/// How much the server asks for at a time: small, so that what it holds stays near the whole.
constexpr milliseconds kRequest{5};
/// A server that has not answered by then is taken for none; a local one answers in milliseconds.
constexpr microseconds kDeadline{2'000'000};
constexpr int kFrameBytes = 2 * sizeof(float);
/// A stream whose sink has gone, and which the server has moved to no other sink by then, plays
/// nowhere: PipeWire's PulseAudio protocol leaves it so when its session manager restarts, which
/// takes the sinks with it, and the new one does not link the stream again. A server moves a stream
/// to another sink at once.
constexpr double kSinkGoneSeconds = 0.5;
/// How often the stream asks PulseAudio for its timing, at most: a reply every few callbacks keeps
/// the heard position as close as one after each.
constexpr double kTimingRequestSeconds = 0.025;

uint32_t Bytes(microseconds time) {
  return static_cast<uint32_t>(time.count() * kMixRate / 1'000'000 * kFrameBytes);
}

/// What a stream asks the server to hold; what it asks first, it waits for before it plays.
pa_buffer_attr Holding(milliseconds latency) {
  return {.maxlength = UINT32_MAX,
          .tlength = Bytes(latency),
          .prebuf = UINT32_MAX,
          .minreq = Bytes(kRequest),
          .fragsize = UINT32_MAX};
}

bool Ended(pa_context_state_t state) {
  return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool Ended(pa_stream_state_t state) {
  return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

/// The loop's lock, held for a scope.
class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  Locked(const Locked&) = delete;
  ~Locked() { pa_threaded_mainloop_unlock(loop_); }

 private:
  pa_threaded_mainloop* loop_;
};

}  // namespace

SoundServer::SoundServer() : loop_(pa_threaded_mainloop_new()), heard_(kMixRate) {
  pa_threaded_mainloop_start(loop_);
  // Asked on the loop's thread, which is the one that mixes, once and before it mixes anything.
  const Locked locked(loop_);
  bool asked = false;
  struct Ask {
    SoundServer* server;
    bool* asked;
  } ask{this, &asked};
  pa_mainloop_api_once(
      pa_threaded_mainloop_get_api(loop_),
      [](pa_mainloop_api*, void* data) {
        auto& [server, asked] = *static_cast<Ask*>(data);
        server->priority_ = AskRealTimePriority();
        *asked = true;
        pa_threaded_mainloop_signal(server->loop_, 0);
      },
      &ask);
  while (!asked) pa_threaded_mainloop_wait(loop_);
  latency_ = priority_.granted ? kLatencyFirst : kLatencyOrdinary;
}

SoundServer::~SoundServer() {
  Close();
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

template <class Settled>
bool SoundServer::Settle(Settled settled) {
  late_ = false;
  pa_time_event* deadline = pa_context_rttime_new(
      context_, pa_rtclock_now() + kDeadline.count(),
      [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        static_cast<SoundServer*>(self)->late_ = true;
        Changed(self);
      },
      this);
  while (!lost_ && !late_ && !settled()) pa_threaded_mainloop_wait(loop_);
  pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
  return !lost_ && !late_;
}

void SoundServer::Changed(void* self) {
  auto& server = *static_cast<SoundServer*>(self);
  if (Ended(pa_context_get_state(server.context_)) ||
      (server.stream_ && Ended(pa_stream_get_state(server.stream_)))) {
    server.lost_ = true;
  }
  pa_threaded_mainloop_signal(server.loop_, 0);
}

bool SoundServer::Connect() {
  Close();
  const Locked locked(loop_);
  lost_ = false;
  const char* name = SDL_GetHint(SDL_HINT_APP_NAME);
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name ? name : "game");
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), nullptr, properties);
  pa_proplist_free(properties);
  pa_context_set_state_callback(context_, [](pa_context*, void* self) { Changed(self); }, this);
  // A game that starts a server where there is none would leave it behind.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
  if (!Settle([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; })) return false;

  struct Asked {
    SoundServer* server;
    bool told = false;
    bool pipeWire = false;
    bool sink = false;
  } asked{this};
  pa_context_set_subscribe_callback(
      context_,
      [](pa_context*, pa_subscription_event_type_t event, uint32_t index, void* self) {
        SinksChanged(event, index, self);
      },
      this);
  if (pa_operation* subscribing =
          pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr)) {
    pa_operation_unref(subscribing);
  }
  pa_operation* asking = pa_context_get_server_info(
      context_,
      [](pa_context*, const pa_server_info* info, void* data) {
        auto& asked = *static_cast<Asked*>(data);
        asked.pipeWire =
            info && std::string_view(info->server_name).find("PipeWire") != std::string_view::npos;
        asked.sink = info && info->default_sink_name && *info->default_sink_name;
        asked.told = true;
        pa_threaded_mainloop_signal(asked.server->loop_, 0);
      },
      &asked);
  const bool told = Settle([&] { return asked.told; });
  if (asking) pa_operation_cancel(asking), pa_operation_unref(asking);
  // PipeWire runs the whole graph at the quantum that its smallest stream asks for, fed from the
  // ordinary thread of its server for this protocol: at 20 ms, 3 ms drop-outs came several times
  // a minute on a machine loaded four times over, where 60 ms kept the sound whole.
  if (asked.pipeWire) latency_ = std::max(latency_.load(), kLatencyOrdinary);
  pipeWire_ = asked.pipeWire;
  refuses_ = told && !asked.sink;
  return told && !refuses_;
}

bool SoundServer::Play() {
  const Locked locked(loop_);
  if (!context_ || lost_) return false;
  const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kMixRate, .channels = 2};
  stream_ = pa_stream_new(context_, "Sound", &format, nullptr);
  pa_stream_set_state_callback(stream_, [](pa_stream*, void* self) { Changed(self); }, this);
  pa_stream_set_write_callback(stream_, Write, this);
  pa_stream_set_underflow_callback(stream_, RanDry, this);
  pa_stream_set_moved_callback(stream_, Moved, this);
  sink_ = PA_INVALID_INDEX;
  sinkGoneAt_ = 0;
  // A new stream's read index begins at 0 again.
  heard_ = HeardPosition(kMixRate);
  nextTimingRequest_ = 0;
  // Its timing replies count whole quanta, which its first replies may not show under load.
  if (pipeWire_) heard_.MovesInSteps();
  pa_stream_set_latency_update_callback(stream_, Timed, this);
  // The stream's thread takes the mixer's commands from its first callback until `Close`.
  Mixer::Instance().Attach();
  const pa_buffer_attr buffer = Holding(Latency());
  // The server's timing, updated by itself and told between updates, says what is heard.
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
  pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr);
  if (!Settle([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; })) return false;
  sink_ = pa_stream_get_device_index(stream_);
  return true;
}

bool SoundServer::Lost() const {
  const double gone = sinkGoneAt_;
  return lost_ || (gone > 0 && SteadyClock().Seconds() - gone >= kSinkGoneSeconds);
}

void SoundServer::Close() {
  const Locked locked(loop_);
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_set_moved_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    // No callback runs once the stream is gone, and none runs without the loop's lock.
    Mixer::Instance().Detach();
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
}

void SoundServer::RanDry(pa_stream* stream, void* self) {
  auto& server = *static_cast<SoundServer*>(self);
  const milliseconds latency = std::min(server.latency_.load() + kGrowth, kMostLatency);
  if (latency == server.latency_.load()) return;
  server.latency_ = latency;
  // Asked of the server and not waited for: this is the thread that mixes.
  const pa_buffer_attr buffer = Holding(latency);
  if (pa_operation* asked = pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr)) {
    pa_operation_unref(asked);
  }
}

void SoundServer::Write(pa_stream* stream, size_t bytes, void* self) {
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
  auto& server = *static_cast<SoundServer*>(self);
  const double now = SteadyClock().Seconds();
  // Asked for now, when the server has just taken what it asked for, a reply says the most. Each
  // request is an operation that the client library allocates, so it is asked only as often as
  // the heard position needs: the library's own updates come less and less often, up to seconds
  // apart. PipeWire's replies move a quantum at a time, and the heard position needs one from each
  // cycle to find where its cycles begin: with one every other callback, the clock drifted 15 ms
  // from what was heard within two seconds.
  if (server.pipeWire_ || now >= server.nextTimingRequest_) {
    server.nextTimingRequest_ = now + kTimingRequestSeconds;
    if (pa_operation* update = pa_stream_update_timing_info(stream, nullptr, nullptr)) {
      pa_operation_unref(update);
    }
  }
  const pa_timing_info* timing = pa_stream_get_timing_info(stream);
  const auto frame = server.heard_.FrameAt(now);
  if (timing && frame) {
    mixer.MarkHeard(now,
                    static_cast<int>(timing->write_index / kFrameBytes - std::llround(*frame)));
  }
}

void SoundServer::Moved(pa_stream* stream, void* self) {
  auto& server = *static_cast<SoundServer*>(self);
  server.sink_ = pa_stream_get_device_index(stream);
  if (server.sink_ != PA_INVALID_INDEX) {
    server.sinkGoneAt_ = 0;
  } else if (server.sinkGoneAt_ == 0) {
    server.sinkGoneAt_ = SteadyClock().Seconds();
  }
}

void SoundServer::SinksChanged(int event, uint32_t index, void* self) {
  auto& server = *static_cast<SoundServer*>(self);
  if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE && server.stream_ &&
      index == server.sink_ && server.sinkGoneAt_ == 0) {
    server.sinkGoneAt_ = SteadyClock().Seconds();
  }
}

void SoundServer::Timed(pa_stream* stream, void* self) {
  const pa_timing_info* timing = pa_stream_get_timing_info(stream);
  if (!timing) return;
  const double now = SteadyClock().Seconds();
  static_cast<SoundServer*>(self)->heard_.Add(
      {.stamp = now - static_cast<double>(pa_timeval_age(&timing->timestamp)) / 1e6,
       .read = timing->read_index / kFrameBytes,
       .sinkLatency = static_cast<int64_t>(timing->sink_usec * kMixRate / 1'000'000),
       .playing = timing->playing != 0});
}

}  // namespace engine
