#pragma once

#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/audio/ring_buffer.h"
#include "engine/audio/seqlock.h"
#include "engine/audio/voice.h"

namespace engine {

/// Sums the voices along one timeline, whose sample n is the game's time n / `kMixRate`.
///
/// Three threads meet here, and the one that mixes never waits for the other two.
/// - The mixing thread is the sound device's callback: `Mix`, then `MarkHeard`. It alone touches
///   the voices in the mix, their own copy of each placement, the blocks that their readers play,
///   and the head.
/// - The game's thread places, stops and mutes voices and moves the timeline on: `Place`, `Stop`,
///   `SetGain`, `Skip`.
/// - The decoder's thread decodes songs ahead of the head: `DecodeAhead`.
///
/// The game and the decoder take turns at `handing_`, a lock that the mixing thread never takes,
/// and hand it commands through a ring buffer: a voice is placed (and joins the mix), stopped,
/// muted, or leaves it once it has ended; a decoded block is laid in a reader. The mixing thread
/// applies them at the start of each buffer. What it lets go of, a voice that left or a block that
/// was replaced, it moves into a second ring, and whichever of the two comes next frees it. Should
/// the device stall until the ring is full, as a sink that is suspended does, the game's commands
/// wait in a backlog, in order, and the decoder waits. The backlog keeps what the commands come to
/// rather than each one: a voice's later gain or stop is folded into what waits for it, a new
/// placement replaces them, and a voice that joined and ended while it waited leaves with its
/// commands, unheard. So it holds at most three commands for each voice held, however long the
/// stall, and no placement, stop or gain of a voice that is still to be heard is lost. A sound that
/// may start late, a tap's, is not placed at all once the stall is seen, and is dropped if it
/// waited for one: heard after it, it would be out of its place. A skip is a running total that
/// the game adds to; the mixing thread publishes the number of samples it has mixed as an atomic
/// and its last report of what was heard through a seqlock, so `Head` and `LastHeard` take no lock
/// either. So `Mix` moves pointers and copies
/// values, and never allocates, frees, locks, logs or decodes.
///
/// Whose turn it is to apply the commands: a device calls `Attach` before its first callback and
/// `Detach` once its last has returned, and there is one at a time. While none is attached,
/// whoever hands over a command applies it at once, so that with no sound card the game's `Skip`
/// drives the mixer, and a test that calls `Mix` on its own thread sees every change at once.
class Mixer {
 public:
  /// The timeline's `seconds` were leaving the speakers at the loop's clock time `stamp`, by the
  /// report of the `device`th device attached.
  struct Heard {
    double seconds;
    double stamp;
    int64_t device;
  };

  static Mixer& Instance();

  // A device's.
  void Attach();
  void Detach();
  /// Fills `stereo` with what comes next.
  void Mix(std::span<float> stereo);
  /// Says that all but the last `queued` samples mixed have been heard by `stamp`.
  void MarkHeard(double stamp, int queued);

  // The game's thread's.
  /// Lays `voice` on the timeline, and has it join the mix if it is not in it. With
  /// `notBeforeHead`, it starts no sooner than the next sample mixed.
  void Place(const std::shared_ptr<Voice>& voice, const Voice::Placement& placement,
             bool notBeforeHead = false);
  /// Ends the voice at `sample`, or at the next sample mixed if that has gone; sooner if it was to.
  void Stop(Voice& voice, int64_t sample);
  void SetGain(Voice& voice, float gain);
  /// Moves along the timeline without making sound.
  void Skip(int64_t samples);
  /// What the attached device last said was heard; none before its first report, and none once it
  /// has been detached. A reader that saw none in between tells the next one's first report from
  /// its `device`, so that it sets the timeline anew however soon it comes.
  std::optional<Heard> LastHeard() const;
  /// The next sample to be mixed, once what the game has asked for has reached the mixing thread.
  int64_t Head() const;
  /// The samples that the mixing thread has mixed: they stand still while a device takes nothing.
  int64_t Mixed() const { return mixed_.load(std::memory_order_acquire); }
  /// The game's commands that wait for a stalled device, beyond what its ring holds.
  size_t Waiting() const;

  /// Decodes songs ahead of the timeline and lets ended voices go. One thread only.
  void DecodeAhead();

 private:
  /// Of the commands, the most that wait for the mixing thread: several seconds of a busy game.
  static constexpr size_t kCommands = 1024;
  /// The decoder leaves this much of the ring to the game.
  static constexpr size_t kKeptForTheGame = kCommands / 4;
  /// A sound that may start late, and has waited longer than this for the mixing thread, as
  /// behind a stalled device, is not heard: it would be heard out of its place, and all at once
  /// with every other that waited. A sound placed at the head waits one buffer at most otherwise.
  static constexpr int64_t kLongestWait = kMixRate / 10;
  /// Of voices in the mix at once. A game plays a few dozen; past this, a new one is not heard.
  static constexpr size_t kMostVoices = 256;

  struct Placing {
    Voice* voice;
    Voice::Placement placement;
    bool notBeforeHead;
    /// Set when the voice joins the mix with this command: the mixing thread's hold on it.
    std::shared_ptr<Voice> joining;
  };
  struct Stopping {
    Voice* voice;
    int64_t sample;
  };
  struct Muting {
    Voice* voice;
    float gain;
  };
  struct Leaving {
    Voice* voice;
  };
  struct Laying {
    /// Keeps the voice until its block is laid, though it may have left the mix by then.
    std::shared_ptr<Voice> voice;
    size_t slot;
    ClipReader::BlockRef block;
  };
  using Command = std::variant<Placing, Stopping, Muting, Leaving, Laying>;
  /// What the mixing thread has let go of, to be freed off it.
  struct Retired {
    std::shared_ptr<Voice> voice;
    ClipReader::BlockRef block;
    bool left = false;
  };
  /// Of the heard report: the samples mixed until the one heard, on the loop's clock; a stamp of
  /// `kNoStamp` says that the device that made the last report has gone.
  static constexpr double kNoStamp = -std::numeric_limits<double>::infinity();
  struct HeardMixed {
    int64_t mixed;
    double stamp;
    int64_t device;
  };

  // Under `handing_`.
  /// The device attached has mixed nothing while the frame clock moved the timeline on by more
  /// than `kLongestWait`: its sink takes no sound. Watched at each tidying, so that it is seen
  /// from the first skip after the last mix.
  bool Stalled();
  bool Joined(const Voice& voice) const;
  void Hand(Command command);
  /// Puts `command` in the backlog, folded into what waits there for its voice.
  void Wait(Command command);
  /// Moves what waits in the backlog into the ring, as far as it has room.
  void Flush();
  void FreeRetired();
  /// Plays the mixing thread's part while no device does.
  void ApplyUnattached();
  /// Frees what came back, lets ended voices leave, and applies the commands if no device does.
  void Tidy();
  void HandDecoded(const std::shared_ptr<Voice>& voice);

  // The mixing thread's, or under `handing_` while no device is attached.
  void Apply();
  bool Apply(Placing& command);
  bool Apply(Stopping& command);
  bool Apply(Muting& command);
  bool Apply(Leaving& command);
  bool Apply(Laying& command);

  mutable std::mutex handing_;
  std::atomic<bool> attached_ = false;
  std::atomic<int64_t> skipped_ = 0;
  std::atomic<int64_t> mixed_ = 0;
  /// The devices attached so far, the one attached now among them.
  std::atomic<int64_t> devices_ = 0;
  Seqlock<HeardMixed> heard_;
  RingBuffer<Command, kCommands> commands_;
  RingBuffer<Retired, kCommands> retired_;

  // Under `handing_`.
  /// What would not fit in the ring while the device was slow, in order.
  std::deque<Command> backlog_;
  /// The voices in the mix, or that have been handed over to join it.
  std::vector<std::shared_ptr<Voice>> joined_;
  /// Those, and those that left and that the mixing thread still holds.
  size_t held_ = 0;
  bool warnedFull_ = false;
  /// What had been mixed when `Stalled` last saw it move, and the skips by then.
  int64_t mixedSeen_ = 0;
  int64_t skippedSeen_ = 0;

  /// The decoder's.
  std::vector<std::shared_ptr<Voice>> decoding_;

  // The mixing thread's.
  std::array<std::shared_ptr<Voice>, kMostVoices> mixing_;
  size_t mixingCount_ = 0;
  int64_t head_ = 0;
  int64_t mixedCount_ = 0;
  int64_t skipsApplied_ = 0;
};

}  // namespace engine
