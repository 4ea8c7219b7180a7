#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/window/real_time_priority.h"

struct pw_context;
struct pw_core;
struct pw_registry;
struct pw_stream;
struct pw_time;
struct pw_thread_loop;

namespace engine {

/// Plays the mixer through PipeWire itself, where its daemon answers: a stream of the game's own
/// in the daemon's graph, with no server between them to hold the sound a second time. The stream's
/// process callback mixes, on the data thread that PipeWire makes for the game, which asks once for
/// a real-time priority as it starts: the way is for a thread that has one. The connection is made
/// again when the daemon has gone and come back; the data thread lives as long as the game. The
/// heard position comes from the stream's own account of where the graph is, read in each callback.
class PipeWireStream {
 public:
  PipeWireStream();
  PipeWireStream(const PipeWireStream&) = delete;
  ~PipeWireStream();

  /// The data thread's, which mixes.
  const RealTimePriority& Priority() const { return priority_; }

  /// Connects to the daemon, and gives up after a deadline: something may hold its socket and say
  /// nothing. False when no daemon answered in time, or when the one that did has no sink to play
  /// to (`Refuses`).
  bool Connect();
  /// Starts the stream, and waits until the daemon's session manager has linked it to the speakers
  /// and it plays. False when it was refused, or left unlinked past the deadline.
  bool Play();
  /// True when the last connection was given up at the deadline.
  bool Hung() const { return late_; }
  /// True when the last daemon that answered has no sink.
  bool Refuses() const { return refuses_; }
  /// True once the connection or the stream has failed, or the stream has lost its link to the
  /// speakers for half a second: nothing plays until it is made again.
  bool Lost() const;
  /// Where the data thread has missed a cycle since this was last called, asks the graph for
  /// cycles twice as long, up to a bound; the stream asks as long from then on, made again or not.
  /// Called now and then off the data thread.
  void KeepUp();
  /// Ends the stream and the connection. No mixing happens after it returns.
  void Close();

 private:
  /// Waits, with the loop's lock held, until `settled` or the deadline.
  template <class Settled>
  bool Settle(Settled settled);
  static void Process(void* self);
  /// On the data thread, with the stream's time in a callback: adds what the graph has played since
  /// the last one to `elapsed_`, which starts again from the stream's first and after a pause.
  void Follow(const pw_time& time);
  /// What the stream asks of the graph, as PipeWire reads it.
  std::string Latency() const;

  pw_thread_loop* loop_;
  pw_context* context_ = nullptr;
  RealTimePriority priority_;
  pw_core* core_ = nullptr;
  pw_registry* registry_ = nullptr;
  pw_stream* stream_ = nullptr;
  /// The listeners' own storage, which PipeWire links into its lists: kept here, where it stays.
  struct Hooks;
  std::unique_ptr<Hooks> hooks_;
  /// The cycle asked for, in the mixer's frames.
  std::atomic<int> quantum_;
  /// The cycles that the data thread has missed, and how many of them `KeepUp` has seen.
  std::atomic<int> missed_ = 0;
  int missedSeen_ = 0;
  /// Set when the stream starts or stands still: its next cycle is followed afresh.
  std::atomic<bool> afresh_ = true;
  /// The data thread's: the stream's ticks and time in the last callback, the frames that it was
  /// asked for in the last that mixed, and the mixer's frames that the graph has played since.
  int64_t lastTicks_ = -1;
  int64_t lastNow_ = 0;
  int64_t lastFrames_ = 0;
  int64_t elapsed_ = 0;
  std::atomic<bool> lost_ = false;
  /// When the stream lost its link, on the steady clock in nanoseconds; 0 while it has one.
  std::atomic<int64_t> unlinkedAt_ = 0;
  bool late_ = false;
  bool refuses_ = false;
  /// Set by the daemon's answers: the sync that ends a connection's first round, whether a sink
  /// was among what it announced, and the stream's state.
  bool synced_ = false;
  bool sinkSeen_ = false;
  bool streaming_ = false;
  int syncSeq_ = 0;
};

}  // namespace engine
