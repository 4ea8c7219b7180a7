#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace engine {

/// A clip's samples by frame number. Of a song it holds only the second or so that lies ahead.
class ClipReader {
 public:
  explicit ClipReader(AudioClipRef clip) : clip_(std::move(clip)) {}

  const AudioClip& Clip() const { return *clip_; }
  /// Left and right; silence outside the clip and where nothing is decoded. Hold `guard` to call
  /// it.
  Vec2 Frame(int64_t frame) const;
  /// False where the decoding has yet to reach. Hold `guard` to call it.
  bool Ready(int64_t frame) const;
  /// Decodes what is missing from `frame` on, taking `guard` only to hand it over. One thread only.
  void DecodeAhead(int64_t frame, bool loop, std::mutex& guard);

 private:
  static constexpr int64_t kBlockFrames = 4096;
  static constexpr int kBlocksAhead = 12;
  /// A pause takes effect slightly in the mixer's past, so a resume reads these again.
  static constexpr int kBlocksBehind = 3;

  struct Block {
    int64_t index = -1;
    std::vector<float> samples;
  };

  void Decode(int64_t index);

  AudioClipRef clip_;
  std::array<Block, kBlocksAhead + kBlocksBehind> blocks_;
  mutable size_t lastRead_ = 0;
  std::unique_ptr<AudioDecoder> decoder_;
  int64_t nextIndex_ = 0;
  Block decoded_;
};

}  // namespace engine
