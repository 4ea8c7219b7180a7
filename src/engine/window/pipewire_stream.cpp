#include "engine/window/pipewire_stream.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// What the stream asks the graph to run at first, in the mixer's frames: PipeWire scales it to the
/// graph's rate and rounds it down to a power of two, which is 128 frames at 44.1 kHz and at 48 kHz
/// alike. The graph takes a quantum from every stream each cycle and plays it the next, so a new
/// sound waits about two of them. With its data thread at a real-time priority, a tap was heard 6
/// to 9 ms after it starts at either rate, quiet or with every core busy, with no drop-out. Asked
/// in a 48 kHz graph's frames, 256 ran at 256 there, and a tap took 7 to 12 ms; 128 ran at 64 at
/// 44.1 kHz, where a stage broke up under load.
constexpr int kQuantum = 128;
static_assert(kMixRate == 44'100, "the latency asked counts the mixer's frames");
/// A machine that holds up even the real-time threads for longer than a cycle, as a virtual one
/// does now and then when its host is busy, drops a cycle each time: a stream whose data thread
/// has missed one asks for cycles twice as long, up to the graph's own default, where a tap waits
/// about as long as through PipeWire's PulseAudio protocol.
constexpr int kMostQuantum = 1024;
constexpr int kFrameBytes = 2 * sizeof(float);
/// A daemon that has not answered by then is taken for none, and a stream that its session
/// manager has not linked by then is taken as refused; a local one does either in milliseconds.
constexpr int64_t kDeadlineNs = 2'000'000'000;

/// Unlinked for this long, the stream is made again.
constexpr int64_t kUnlinkedNs = 500'000'000;
/// Cycles further apart than this were not missed: the stream stood paused between them.
constexpr int64_t kPausedNs = 100'000'000;

/// How long a cycle of `frames` lasts.
int64_t CycleNanoseconds(int64_t frames) { return frames * 1'000'000'000 / kMixRate; }

int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The loop's lock, held for a scope.
class Locked {
 public:
  explicit Locked(pw_thread_loop* loop) : loop_(loop) { pw_thread_loop_lock(loop_); }
  Locked(const Locked&) = delete;
  ~Locked() { pw_thread_loop_unlock(loop_); }

 private:
  pw_thread_loop* loop_;
};

/// Runs `call` on the data thread, and returns once it has run there. Until the thread has begun
/// to loop, PipeWire runs what it is handed on the caller's thread instead: that is tried again.
template <class Call>
void OnDataThread(pw_context* context, Call call) {
  struct Handed {
    pw_data_loop* loop;
    Call* call;
    /// Set on the data thread once `call` has run, and so what it did is seen here after.
    std::atomic<bool> ran = false;
  } handed{pw_context_get_data_loop(context), &call};
  while (!handed.ran.load(std::memory_order_acquire)) {
    pw_data_loop_invoke(
        handed.loop,
        [](spa_loop*, bool, uint32_t, const void*, size_t, void* data) {
          auto& handed = *static_cast<Handed*>(data);
          if (!pw_data_loop_in_thread(handed.loop)) return 0;
          (*handed.call)();
          handed.ran.store(true, std::memory_order_release);
          return 0;
        },
        0, nullptr, 0, true, &handed);
    if (!handed.ran.load(std::memory_order_acquire)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

}  // namespace

struct PipeWireStream::Hooks {
  spa_hook core{};
  spa_hook registry{};
  spa_hook stream{};
};

PipeWireStream::PipeWireStream() : hooks_(std::make_unique<Hooks>()), quantum_(kQuantum) {
  pw_init(nullptr, nullptr);
  loop_ = pw_thread_loop_new("sound-pipewire", nullptr);
  // The context is made on the loop before the loop's thread runs it; it starts the data thread.
  context_ = pw_context_new(pw_thread_loop_get_loop(loop_),
                            pw_properties_new(PW_KEY_CONFIG_NAME, "client.conf", nullptr), 0);
  if (context_) {
    pw_data_loop_start(pw_context_get_data_loop(context_));
    // Asked on the thread that mixes, once and before it mixes anything.
    OnDataThread(context_, [this] { priority_ = AskRealTimePriority(); });
  } else {
    priority_.how = "PipeWire's client library would not start";
  }
  pw_thread_loop_start(loop_);
}

PipeWireStream::~PipeWireStream() {
  Close();
  pw_thread_loop_stop(loop_);
  if (context_) pw_context_destroy(context_);
  pw_thread_loop_destroy(loop_);
  pw_deinit();
}

template <class Settled>
bool PipeWireStream::Settle(Settled settled) {
  timespec until{};
  pw_thread_loop_get_time(loop_, &until, kDeadlineNs);
  while (!lost_ && !settled()) {
    if (pw_thread_loop_timed_wait_full(loop_, &until) == -ETIMEDOUT) return false;
  }
  return !lost_;
}

bool PipeWireStream::Lost() const {
  const int64_t unlinked = unlinkedAt_;
  return lost_ || (unlinked != 0 && SteadyNanoseconds() - unlinked >= kUnlinkedNs);
}

bool PipeWireStream::Connect() {
  Close();
  const Locked locked(loop_);
  lost_ = false;
  unlinkedAt_ = 0;
  late_ = false;
  refuses_ = false;
  synced_ = false;
  sinkSeen_ = false;
  if (!context_) return false;
  // No daemon answers at once: its socket is not there.
  core_ = pw_context_connect(context_, nullptr, 0);
  if (!core_) return false;

  static const pw_core_events kCoreEvents = {
      .version = PW_VERSION_CORE_EVENTS,
      .done =
          [](void* data, uint32_t id, int seq) {
            auto& self = *static_cast<PipeWireStream*>(data);
            if (id == PW_ID_CORE && seq == self.syncSeq_) self.synced_ = true;
            pw_thread_loop_signal(self.loop_, false);
          },
      .error =
          [](void* data, uint32_t id, int, int res, const char*) {
            auto& self = *static_cast<PipeWireStream*>(data);
            // The daemon has gone, or has ended the connection.
            if (id == PW_ID_CORE && res == -EPIPE) self.lost_ = true;
            pw_thread_loop_signal(self.loop_, false);
          },
  };
  pw_core_add_listener(core_, &hooks_->core, &kCoreEvents, this);

  // What the daemon announces before its answer to the sync: among it, its sinks.
  static const pw_registry_events kRegistryEvents = {
      .version = PW_VERSION_REGISTRY_EVENTS,
      .global =
          [](void* data, uint32_t, uint32_t, const char* type, uint32_t, const spa_dict* props) {
            auto& self = *static_cast<PipeWireStream*>(data);
            const char* media = props ? spa_dict_lookup(props, PW_KEY_MEDIA_CLASS) : nullptr;
            if (std::string_view(type) == PW_TYPE_INTERFACE_Node && media &&
                std::string_view(media) == "Audio/Sink") {
              self.sinkSeen_ = true;
            }
          },
  };
  registry_ = pw_core_get_registry(core_, PW_VERSION_REGISTRY, 0);
  pw_registry_add_listener(registry_, &hooks_->registry, &kRegistryEvents, this);
  syncSeq_ = pw_core_sync(core_, PW_ID_CORE, 0);

  if (!Settle([this] { return synced_; })) {
    late_ = !lost_;
    return false;
  }
  refuses_ = !sinkSeen_;
  return !refuses_;
}

bool PipeWireStream::Play() {
  const Locked locked(loop_);
  if (!core_ || lost_) return false;
  const char* name = SDL_GetHint(SDL_HINT_APP_NAME);
  // As a desktop's volume control shows it.
  pw_properties* properties = pw_properties_new(
      PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Game",
      PW_KEY_APP_NAME, name ? name : "game", PW_KEY_APP_ICON_NAME, "orvanta", PW_KEY_NODE_NAME,
      name ? name : "game", PW_KEY_NODE_LATENCY, Latency().c_str(), nullptr);
  stream_ = pw_stream_new(core_, "Sound", properties);
  if (!stream_) return false;

  static const pw_stream_events kStreamEvents = {
      .version = PW_VERSION_STREAM_EVENTS,
      .state_changed =
          [](void* data, pw_stream_state, pw_stream_state state, const char*) {
            auto& self = *static_cast<PipeWireStream*>(data);
            // Paused once it has played, it has lost its link, as when the session manager
            // restarts: a new one may leave it so, and links a new stream (`Lost`).
            const bool paused = self.streaming_ && state == PW_STREAM_STATE_PAUSED;
            self.streaming_ = state == PW_STREAM_STATE_STREAMING;
            // What the graph did while the stream stood still is nothing that it missed.
            if (!self.streaming_) self.afresh_ = true;
            if (self.streaming_) self.unlinkedAt_ = 0;
            if (paused) self.unlinkedAt_ = SteadyNanoseconds();
            if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) {
              self.lost_ = true;
            }
            pw_thread_loop_signal(self.loop_, false);
          },
      .process = Process,
  };
  streaming_ = false;
  afresh_ = true;
  // No callback of the last stream's runs now.
  lastFrames_ = 0;
  pw_stream_add_listener(stream_, &hooks_->stream, &kStreamEvents, this);

  uint8_t room[512];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(room, sizeof room);
  spa_audio_info_raw format{};
  format.format = SPA_AUDIO_FORMAT_F32;
  format.rate = kMixRate;
  format.channels = 2;
  format.position[0] = SPA_AUDIO_CHANNEL_FL;
  format.position[1] = SPA_AUDIO_CHANNEL_FR;
  const spa_pod* formats[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};

  // The data thread takes the mixer's commands from its first callback until `Close`.
  Mixer::Instance().Attach();
  const auto flags = static_cast<pw_stream_flags>(
      PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
  if (pw_stream_connect(stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, formats, 1) < 0) {
    return false;
  }
  return Settle([this] { return streaming_; });
}

std::string PipeWireStream::Latency() const {
  return fmt::format("{}/{}", quantum_.load(), kMixRate);
}

void PipeWireStream::KeepUp() {
  const int missed = missed_;
  if (missed == missedSeen_) return;
  missedSeen_ = missed;
  if (quantum_ >= kMostQuantum) return;
  quantum_ = quantum_ * 2;
  Log::Info("The sound missed a cycle of PipeWire's; asking it for cycles of {} frames",
            quantum_.load());
  const std::string latency = Latency();
  const Locked locked(loop_);
  // A stream made from now on asks as much.
  if (!stream_) return;
  const spa_dict_item item = SPA_DICT_ITEM_INIT(PW_KEY_NODE_LATENCY, latency.c_str());
  const spa_dict properties = SPA_DICT_INIT(&item, 1);
  pw_stream_update_properties(stream_, &properties);
}

void PipeWireStream::Close() {
  bool attached = false;
  {
    const Locked locked(loop_);
    if (stream_) {
      spa_hook_remove(&hooks_->stream);
      pw_stream_disconnect(stream_);
      pw_stream_destroy(stream_);
      stream_ = nullptr;
      attached = true;
    }
    if (registry_) {
      spa_hook_remove(&hooks_->registry);
      pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry_));
      registry_ = nullptr;
    }
    if (core_) {
      spa_hook_remove(&hooks_->core);
      pw_core_disconnect(core_);
      core_ = nullptr;
    }
  }
  if (!attached) return;
  // A callback that had begun on the data thread has returned once this has run there.
  OnDataThread(context_, [] {});
  Mixer::Instance().Detach();
}

void PipeWireStream::Follow(const pw_time& time) {
  if (time.now <= 0 || time.rate.denom == 0) return;
  // The stream's ticks run on from one driver to the next, and count the driver's frames.
  const auto ticks = static_cast<int64_t>(time.ticks);
  if (afresh_.exchange(false, std::memory_order_relaxed) || lastTicks_ < 0 ||
      time.now - lastNow_ >= kPausedNs) {
    elapsed_ = 0;
  } else if (ticks > lastTicks_) {
    elapsed_ +=
        (ticks - lastTicks_) * kMixRate * static_cast<int64_t>(time.rate.num) / time.rate.denom;
  }
  lastTicks_ = ticks;
  lastNow_ = time.now;
}

/// On the data thread, once a cycle: no allocation, free, lock, log or decode.
void PipeWireStream::Process(void* data) {
  auto& self = *static_cast<PipeWireStream*>(data);
  // The stream asks again as each buffer comes back, and would be filled ahead by as many as it
  // has, a new sound heard a quarter of a second late: it holds one cycle's worth at most.
  const auto quantum = static_cast<uint64_t>(self.quantum_.load(std::memory_order_relaxed));
  pw_time held{};
  if (pw_stream_get_time_n(self.stream_, &held, sizeof held) < 0) held = {};
  self.Follow(held);
  const auto last = self.lastFrames_ > 0 ? static_cast<uint64_t>(self.lastFrames_) : quantum;
  if (held.queued >= last * kFrameBytes) return;
  pw_buffer* buffer = pw_stream_dequeue_buffer(self.stream_);
  // None is free: the graph plays on what it has.
  if (!buffer) return;
  spa_data& out = buffer->buffer->datas[0];
  if (!out.data) {
    pw_stream_queue_buffer(self.stream_, buffer);
    return;
  }
  // What the graph asks for, or a cycle's worth when it does not say.
  uint64_t frames = out.maxsize / kFrameBytes;
  frames = std::min<uint64_t>(frames, buffer->requested ? buffer->requested : quantum);
  Mixer& mixer = Mixer::Instance();
  mixer.Mix(std::span(static_cast<float*>(out.data), frames * 2));
  out.chunk->offset = 0;
  out.chunk->stride = kFrameBytes;
  out.chunk->size = static_cast<uint32_t>(frames * kFrameBytes);
  pw_stream_queue_buffer(self.stream_, buffer);
  // The graph played more than a cycle since the stream was last asked, the others without its
  // sound; or this one was handed over after the next should have begun, too late for it. As the
  // graph changes its quantum, what it asks for runs a cycle ahead of the cycle's length, or
  // behind it, and the quantum asked may not have been taken yet: the longest of them is taken
  // for the cycle.
  const int64_t cycle =
      std::max({static_cast<int64_t>(frames), self.lastFrames_, static_cast<int64_t>(quantum)});
  self.lastFrames_ = static_cast<int64_t>(frames);
  if (std::exchange(self.elapsed_, 0) > cycle * 3 / 2 ||
      (held.now > 0 && SteadyNanoseconds() - held.now > CycleNanoseconds(cycle))) {
    self.missed_.fetch_add(1, std::memory_order_relaxed);
  }

  // At the cycle's start the graph began to play the quantum taken in the last cycle, and what was
  // just mixed follows it; behind both lies the way to the device, and what the stream and its
  // resampler still hold.
  pw_time time{};
  if (pw_stream_get_time_n(self.stream_, &time, sizeof time) < 0 || time.now <= 0 ||
      time.rate.denom == 0) {
    return;
  }
  const int64_t delay =
      time.delay * kMixRate * static_cast<int64_t>(time.rate.num) / time.rate.denom;
  const auto queued =
      static_cast<int64_t>(2 * frames + time.queued / kFrameBytes + time.buffered) + delay;
  mixer.MarkHeard(static_cast<double>(time.now) / 1e9, static_cast<int>(queued));
}

}  // namespace engine
