#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

/// Which of a stream's frames the listener hears at a given steady time, worked out from the sound
/// server's timing replies. PulseAudio's replies say it exactly. PipeWire's (through its PulseAudio
/// protocol) count the frames that its graph has taken, which it takes a quantum at a time, a
/// cycle before it plays them, and leave that out of the sink's latency: read alone, such a reply
/// puts what is heard two quanta ahead of the truth, and jumps at each quantum. Of the replies of
/// the last second, the one made soonest after its cycle began says the most; one made later in
/// its cycle only looks later.
class HeardPosition {
 public:
  /// One timing reply, with its times in steady seconds and its counts in the stream's frames.
  struct Reply {
    /// When the server made it.
    double stamp;
    /// The frames that the server has taken from the stream.
    int64_t read;
    /// What the server says its sink holds before the listener hears it.
    int64_t sinkLatency;
    /// False while the server waits to fill its buffer, when nothing is being heard.
    bool playing;
  };

  explicit HeardPosition(int rate) : rate_(rate) {}

  /// Says that the server moves in steps, as one that names itself PipeWire does, so that its
  /// first replies need not show it: under load, none may stand still between two cycles.
  void MovesInSteps() { stepped_ = true; }
  /// A reply seen before changes nothing.
  void Add(const Reply& reply);
  /// The frame heard at `stamp`, fractional; none until the first replies while playing have shown
  /// how the server moves.
  std::optional<double> FrameAt(double stamp) const;

 private:
  /// A reply, and what the graph had taken of the stream and not yet played when it came, were
  /// the server one that moves in steps: two quanta, the one that it plays and the one that it
  /// took for the next cycle.
  struct Kept {
    Reply reply;
    int64_t unplayed;
  };

  /// The replies of the last second, oldest first, in a ring buffer so that the server's thread
  /// never allocates: a cycle of the smallest quantum that a desktop's graph runs at, 128 frames,
  /// takes about 3 ms, and a reply comes at most every cycle.
  static constexpr size_t kKept = 512;
  const Kept& At(size_t index) const { return replies_[(first_ + index) % kKept]; }
  void DropOldest() {
    first_ = (first_ + 1) % kKept;
    --count_;
  }

  int rate_;
  std::array<Kept, kKept> replies_{};
  size_t first_ = 0;
  size_t count_ = 0;
  /// Whether the read index moves in whole quanta, as seen until `watchedUntil_`.
  bool stepped_ = false;
  std::optional<double> watchedUntil_;
  /// The graph's quantum in the stream's frames, none until the read index first moves. Replies
  /// come as the server asks for more, which at a small quantum is every second or third cycle,
  /// so most steps span several quanta: the smallest one seen is the quantum, until a reply shows
  /// the read index standing longer than a cycle of it, when the graph has grown its quantum.
  std::optional<int64_t> quantum_;
  /// What the graph holds by the last step, -1 until the quantum is known.
  int64_t unplayed_ = -1;
  /// When the read index last moved.
  double moved_ = 0;
};

}  // namespace engine
