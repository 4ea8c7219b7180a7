/*
 * Looks up a clip's frames by number, in the decoded samples of a short clip or in blocks of a
 * long one. For a long one, the decoder's thread asks NextMissing for a block and slot, makes the
 * block with Decode and records it with Handed; the mixing thread puts it in the same slot with
 * Lay and reads it through Frame. Each thread keeps its own slot array, so mixing takes no lock.
 */
#include "engine/audio/clip_reader.h"

#include <algorithm>

namespace engine {
namespace {

bool Holds(const ClipReader::BlockRef& block, int64_t index) {
  return block && block->index == index;
}

}  // namespace

Vec2 ClipReader::FrameIn(const AudioClip& clip, const Slots& slots, int64_t frame, size_t& last) {
  if (frame < 0 || frame >= clip.Frames()) return {0, 0};
  const auto at = [](const std::vector<float>& samples, int64_t i) {
    return Vec2(samples[2 * i], samples[2 * i + 1]);
  };
  if (!clip.Decoded().empty()) return at(clip.Decoded(), frame);

  const int64_t index = frame / kBlockFrames;
  // Tries the slot of the previous lookup first, so a run of frames searches only on entering
  // another block. Frame 10000 is frame 1808 of block 2.
  if (!Holds(slots[last], index)) {
    const auto found =
        std::ranges::find_if(slots, [index](const BlockRef& block) { return Holds(block, index); });
    if (found == slots.end()) return {0, 0};
    last = found - slots.begin();
  }
  return at(slots[last]->samples, frame % kBlockFrames);
}

Vec2 ClipReader::Frame(int64_t frame) const { return FrameIn(*clip_, laid_, frame, lastLaid_); }

bool ClipReader::Ready(int64_t frame) const {
  const int64_t index = frame / kBlockFrames;
  // Past the end there is nothing to wait for, so it counts as ready.
  return frame >= clip_->Frames() || !clip_->Decoded().empty() ||
         std::ranges::any_of(laid_, [index](const BlockRef& block) { return Holds(block, index); });
}

ClipReader::BlockRef ClipReader::Lay(size_t slot, BlockRef block) {
  return std::exchange(laid_[slot], std::move(block));
}

std::optional<ClipReader::Missing> ClipReader::NextMissing(int64_t frame, bool loop) const {
  if (!clip_->Decoded().empty()) return std::nullopt;
  // Rounds up, so 10000 frames make 3 blocks.
  const int64_t blockCount = (clip_->Frames() + kBlockFrames - 1) / kBlockFrames;
  const int64_t first = frame / kBlockFrames;
  const auto spare = [&](const BlockRef& block) {
    if (!block) return true;
    // A slot is spare when its block lies outside the 15 that begin three behind `first`, counted
    // round the clip for loops. With 100 blocks and `first` at 1, block 99 is at distance 1 and
    // stays, while block 50 is at 52 and may go.
    const int64_t fromOldest = block->index - (first - kBlocksBehind);
    return (fromOldest + blockCount) % blockCount >= std::ssize(handed_);
  };

  for (int64_t ahead = first; ahead < first + kBlocksAhead && (loop || ahead < blockCount);
       ++ahead) {
    const int64_t index = ahead % blockCount;
    if (std::ranges::any_of(handed_,
                            [index](const BlockRef& block) { return Holds(block, index); })) {
      continue;
    }
    const auto place = std::ranges::find_if(handed_, spare);
    if (place == handed_.end()) return std::nullopt;
    return Missing{index, static_cast<size_t>(place - handed_.begin())};
  }
  return std::nullopt;
}

ClipReader::BlockRef ClipReader::Decode(int64_t index) {
  if (!decoder_) decoder_ = std::make_unique<AudioDecoder>(*clip_);
  auto block = std::make_shared<Block>();
  block->index = index;
  // Zeros leave silence after the clip's last frame, and in the whole block if the seek fails.
  block->samples.assign(kBlockFrames * 2, 0);
  if (index != nextIndex_ && !decoder_->Seek(index * kBlockFrames)) {
    // Matches no block, so the next Decode seeks again instead of reading on from an unknown
    // place.
    nextIndex_ = -1;
    return block;
  }
  decoder_->Read(block->samples);
  nextIndex_ = index + 1;
  return block;
}

void ClipReader::Handed(size_t slot, BlockRef block) {
  // Guards against ReadLeft on other threads. NextMissing reads these slots without the lock
  // because it runs on the thread that writes them.
  const std::scoped_lock lock(handedGuard_);
  handed_[slot] = std::move(block);
}

void ClipReader::ReadLeft(int64_t frame, std::span<float> left) const {
  const std::scoped_lock lock(handedGuard_);
  // A local hint, because `lastLaid_` belongs to the mixing thread.
  size_t last = 0;
  for (float& sample : left) sample = FrameIn(*clip_, handed_, frame++, last).x;
}

}  // namespace engine
