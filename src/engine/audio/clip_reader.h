#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace engine {

/// A clip's samples by frame number. Of a song it holds only the second or so that lies ahead.
///
/// The decoder's thread decodes a song in blocks and hands each to the mixing thread, which lays it
/// in one of its slots in place of an old one. A block is never written once it is handed over, so
/// the two never touch the same samples, and the old one goes back to be freed elsewhere.
class ClipReader {
 public:
  /// A stretch of decoded frames, left and right in turn.
  struct Block {
    int64_t index = -1;
    std::vector<float> samples;
  };
  using BlockRef = std::shared_ptr<const Block>;
  /// What the decoder should do next: decode the block `index` and hand it over into `slot`.
  struct Missing {
    int64_t index;
    size_t slot;
  };

  explicit ClipReader(AudioClipRef clip) : clip_(std::move(clip)) {}

  const AudioClip& Clip() const { return *clip_; }

  // The mixing thread's.
  /// Left and right; silence outside the clip and where nothing is decoded.
  Vec2 Frame(int64_t frame) const;
  /// False where the decoding has yet to reach.
  bool Ready(int64_t frame) const;
  /// Lays a handed block in its slot, and gives back the one that it replaces.
  BlockRef Lay(size_t slot, BlockRef block);

  // The decoder's thread's.
  /// The first block from `frame` on that is neither decoded nor handed over, if there is room.
  std::optional<Missing> NextMissing(int64_t frame, bool loop) const;
  BlockRef Decode(int64_t index);
  /// Notes that `block` went to the mixing thread for `slot`.
  void Handed(size_t slot, BlockRef block);

  /// The left channel from `frame` on, from what the decoder has handed over, whether or not the
  /// mixing thread has it yet. Any thread.
  void ReadLeft(int64_t frame, std::span<float> left) const;

 private:
  static constexpr int64_t kBlockFrames = 4096;
  static constexpr int kBlocksAhead = 12;
  /// A pause takes effect slightly in the mixer's past, so a resume reads these again.
  static constexpr int kBlocksBehind = 3;
  using Slots = std::array<BlockRef, kBlocksAhead + kBlocksBehind>;

  static Vec2 FrameIn(const AudioClip& clip, const Slots& slots, int64_t frame, size_t& last);

  AudioClipRef clip_;
  /// What the mixing thread plays.
  Slots laid_;
  mutable size_t lastLaid_ = 0;
  /// What the decoder has handed over, slot by slot. It writes them under `handedGuard_`, which
  /// only `ReadLeft` also takes.
  Slots handed_;
  mutable std::mutex handedGuard_;
  std::unique_ptr<AudioDecoder> decoder_;
  int64_t nextIndex_ = 0;
};

}  // namespace engine
