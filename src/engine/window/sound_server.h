#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/audio/heard_position.h"
#include "engine/window/real_time_priority.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace engine {

/// Plays the mixer through the desktop's sound server. The thread of its loop mixes; it lives as
/// long as the game and asks once for a real-time priority. Over it a stream is opened, and opened
/// again when the server has gone and come back. The stream asks the server to hold as little as
/// keeps the sound whole with the priority that was given, and tells the mixer what is being heard
/// from the server's own account of its position (`HeardPosition`).
class SoundServer {
 public:
  SoundServer();
  SoundServer(const SoundServer&) = delete;
  ~SoundServer();

  const RealTimePriority& Priority() const { return priority_; }
  /// What the stream asks the server to hold, from the mixer to the sink. It starts as little as
  /// keeps the sound whole with the priority given, and grows each time the stream runs dry.
  std::chrono::milliseconds Latency() const { return latency_; }

  /// Connects to the server, and gives up after a deadline: some servers accept a connection and
  /// never answer. False when no server answered in time, or when the one that did has nowhere to
  /// play (`Refuses`).
  bool Connect();
  /// Starts the stream over the connection. False when the server refused it.
  bool Play();
  /// True when the last connection was given up at the deadline: something holds the server's
  /// place and says nothing.
  bool Hung() const { return late_; }
  /// True when the last server that answered has no sink, as one between two sound cards or whose
  /// card's profile is off: it would refuse a stream.
  bool Refuses() const { return refuses_; }
  /// True once the connection or the stream has failed, or the sink that it played to has gone and
  /// the server has moved it to no other: nothing plays until it is made again.
  bool Lost() const;
  /// Ends the stream and the connection. No mixing happens after it returns.
  void Close();

 private:
  /// Waits, with the loop's lock held, until `settled` or the deadline.
  template <class Settled>
  bool Settle(Settled settled);
  static void Changed(void* self);
  static void RanDry(pa_stream* stream, void* self);
  static void Write(pa_stream* stream, size_t bytes, void* self);
  /// Each timing reply, the server's own and those that `Write` asks for.
  static void Timed(pa_stream* stream, void* self);
  /// The server moved the stream to another sink, or to none.
  static void Moved(pa_stream* stream, void* self);
  /// Each sink that the server adds, changes or removes.
  static void SinksChanged(int event, uint32_t index, void* self);

  pa_threaded_mainloop* loop_;
  RealTimePriority priority_;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  /// The stream's, on the loop's thread; made anew with each stream.
  HeardPosition heard_;
  /// The loop's clock time before which `Write` asks for no more timing.
  double nextTimingRequest_ = 0;
  /// The sink that the stream plays to, on the loop's thread.
  uint32_t sink_ = UINT32_MAX;
  /// When it went, by the steady clock, or 0 while the stream plays to one.
  std::atomic<double> sinkGoneAt_ = 0;
  std::atomic<std::chrono::milliseconds> latency_;
  std::atomic<bool> lost_ = false;
  bool late_ = false;
  bool refuses_ = false;
  /// The server names itself PipeWire.
  bool pipeWire_ = false;
};

}  // namespace engine
