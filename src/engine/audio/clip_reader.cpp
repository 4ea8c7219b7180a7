#include "engine/audio/clip_reader.h"

#include <algorithm>

namespace engine {

Vec2 ClipReader::Frame(int64_t frame) const {
  if (frame < 0 || frame >= clip_->Frames()) return {0, 0};
  const auto at = [](const std::vector<float>& samples, int64_t i) {
    return Vec2(samples[2 * i], samples[2 * i + 1]);
  };
  if (!clip_->Decoded().empty()) return at(clip_->Decoded(), frame);

  const int64_t index = frame / kBlockFrames;
  if (blocks_[lastRead_].index != index) {
    const auto found = std::ranges::find(blocks_, index, &Block::index);
    if (found == blocks_.end()) return {0, 0};
    lastRead_ = found - blocks_.begin();
  }
  return at(blocks_[lastRead_].samples, frame % kBlockFrames);
}

bool ClipReader::Ready(int64_t frame) const {
  return frame >= clip_->Frames() || !clip_->Decoded().empty() ||
         std::ranges::find(blocks_, frame / kBlockFrames, &Block::index) != blocks_.end();
}

void ClipReader::DecodeAhead(int64_t frame, bool loop, std::mutex& guard) {
  if (!clip_->Decoded().empty()) return;
  const int64_t blockCount = (clip_->Frames() + kBlockFrames - 1) / kBlockFrames;
  const int64_t first = frame / kBlockFrames;
  const auto spare = [&](const Block& block) {
    const int64_t fromOldest = block.index - (first - kBlocksBehind);
    return block.index < 0 || (fromOldest + blockCount) % blockCount >= std::ssize(blocks_);
  };

  for (int64_t ahead = first; ahead < first + kBlocksAhead && (loop || ahead < blockCount);
       ++ahead) {
    const int64_t index = ahead % blockCount;
    if (std::ranges::find(blocks_, index, &Block::index) != blocks_.end()) continue;
    const auto place = std::ranges::find_if(blocks_, spare);
    if (place == blocks_.end()) return;
    Decode(index);
    const std::scoped_lock lock(guard);
    std::swap(*place, decoded_);
  }
}

void ClipReader::Decode(int64_t index) {
  if (!decoder_) decoder_ = std::make_unique<AudioDecoder>(*clip_);
  decoded_.index = index;
  decoded_.samples.assign(kBlockFrames * 2, 0);
  if (index != nextIndex_ && !decoder_->Seek(index * kBlockFrames)) {
    nextIndex_ = -1;
    return;
  }
  decoder_->Read(decoded_.samples);
  nextIndex_ = index + 1;
}

}  // namespace engine
