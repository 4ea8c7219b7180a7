/*
 * Turns sound bytes in memory into clips, and clips into stereo float samples, through libsndfile.
 * FromBytes opens a decoder on the half-built clip to learn its rate and length, checks that
 * length against the stream, and decodes a short clip whole. A longer one leaves its decoded
 * samples empty, and further decoders read its bytes as needed. Load puts a cache by name in front
 * of this.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/sound_tags.h"
#include "engine/base/log.h"
#include "engine/base/owned.h"

namespace engine {
namespace {

constexpr int kLongestDecodedSeconds = 6;
/// What the mixer's 32.32 position can count to, with room to spare.
constexpr int64_t kMostFrames = INT32_MAX / 2;
constexpr int kHighestRate = 384'000;
constexpr size_t kChunkFrames = 4096;

/// Lets libsndfile read from memory.
struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).offset; }
  static sf_count_t Seek(sf_count_t by, int from, void* self) {
    const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(self) : Length(self);
    // Clamping the distance before adding keeps the offset between 0 and the length: with 100
    // bytes and the offset at 90, a seek of 50 from there is cut to 10 and lands on 100.
    return Of(self).offset = base + std::clamp(by, -base, Length(self) - base);
  }
  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
    std::memcpy(into, Of(self).bytes.data() + Tell(self), count);
    Of(self).offset += count;
    return count;
  }

  std::string_view bytes;
  sf_count_t offset = 0;
};

int64_t CountFrames(AudioDecoder& decoder) {
  // Two floats a frame, because Read writes stereo whatever the stream's channel count.
  std::vector<float> chunk(kChunkFrames * 2);
  int64_t frames = 0;
  while (const size_t count = decoder.Read(chunk)) frames += static_cast<int64_t>(count);
  return frames;
}

/// Whether the stream really reaches as far as its header says.
bool Reaches(AudioDecoder& decoder, int64_t frames) {
  std::array<float, 2> last;
  return frames > 0 && frames <= kMostFrames && decoder.Seek(frames - 1) && decoder.Read(last) == 1;
}

}  // namespace

// libsndfile keeps the address of `memory`, so a File must stay where it was allocated. `memory`
// is declared before `handle` so that it still exists when the handle is closed.
struct AudioDecoder::File {
  MemoryFile memory;
  SF_INFO info{};
  Owned<SNDFILE, sf_close> handle;
  std::vector<float> chunk;
};

AudioDecoder::AudioDecoder(const AudioClip& clip) : file_(std::make_unique<File>()) {
  SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr,
                   MemoryFile::Tell};
  file_->memory.bytes = WithoutLeadingTags(clip.Bytes());
  file_->handle.reset(sf_open_virtual(&io, SFM_READ, &file_->info, &file_->memory));
  // After a failed open the handle stays null, and then Read gives 0 and Seek gives false.
  if (file_->handle) file_->chunk.resize(kChunkFrames * file_->info.channels);
}

AudioDecoder::~AudioDecoder() = default;

size_t AudioDecoder::Read(std::span<float> stereo) {
  if (!file_->handle) return 0;
  // A sample of magnitude 16 or more becomes silence, and so does NaN, for which the comparison is
  // false.
  const auto sound = [](float sample) { return std::abs(sample) < 16 ? sample : 0; };
  // Mono goes to both sides, and of more than two channels the first two are kept: with six, frame
  // 2 comes from samples 12 and 13.
  const size_t channels = file_->info.channels, right = channels > 1 ? 1 : 0;
  size_t frames = 0;
  while (frames < stereo.size() / 2) {
    const auto wanted = static_cast<sf_count_t>(std::min(kChunkFrames, stereo.size() / 2 - frames));
    const sf_count_t count = sf_readf_float(file_->handle.get(), file_->chunk.data(), wanted);
    if (count <= 0) break;
    for (sf_count_t i = 0; i < count; ++i, ++frames) {
      stereo[2 * frames] = sound(file_->chunk[i * channels]);
      stereo[2 * frames + 1] = sound(file_->chunk[i * channels + right]);
    }
  }
  return frames;
}

bool AudioDecoder::Seek(int64_t frame) {
  SNDFILE* const file = file_->handle.get();
  // By way of the start: a short seek forward in Vorbis can land 20 ms off and report success.
  return file && sf_seek(file, 0, SEEK_SET) == 0 && sf_seek(file, frame, SEEK_SET) == frame;
}

Result<AudioClipRef> AudioClip::FromBytes(std::string name, std::string bytes) {
  const auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);

  // The decoder views the clip's own bytes, so they have to be in place before it is made.
  AudioDecoder probe(*clip);
  const SF_INFO& info = probe.file_->info;
  if (!probe.file_->handle || info.samplerate < 1 || info.samplerate > kHighestRate) {
    return Failure{clip->name_ + " is not a sound file"};
  }
  clip->rate_ = info.samplerate;
  clip->frames_ = info.frames;
  // A header length that the stream does not reach is replaced by a count of what really decodes.
  // The count uses a fresh decoder because the probe may already have moved.
  if (!Reaches(probe, info.frames)) {
    AudioDecoder counter(*clip);
    clip->frames_ = std::min(CountFrames(counter), kMostFrames);
  }
  // Past this point a clip has at least one frame, so code that wraps a position by the clip's
  // length does not divide by zero.
  if (clip->frames_ == 0) return Failure{clip->name_ + " holds no sound"};

  if (clip->frames_ <= int64_t{kLongestDecodedSeconds} * clip->rate_) {
    clip->decoded_.resize(clip->frames_ * 2);
    // The resize filled the samples with zeros, so a read that comes up short leaves silence at
    // the end.
    AudioDecoder(*clip).Read(clip->decoded_);
  }
  return AudioClipRef(clip);
}

Result<AudioClipRef> AudioClip::FromFile(const Path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.Reason()};
  return FromBytes(path.stem().string(), *std::move(bytes));
}

AudioClipRef AudioClip::Load(std::string_view name) {
  static std::map<std::string, AudioClipRef, std::less<>> loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  // The entry goes in as null before any file is tried, so a name that is missing or fails to load
  // is remembered and not looked for again.
  AudioClipRef& clip = loaded[std::string(name)];
  for (const char* extension : {".ogg", ".wav"}) {
    const Path path = Assets::Folder() / "sounds" / (std::string(name) + extension);
    if (!FileExists(path)) continue;
    auto read = FromFile(path);
    if (read) return clip = *read;
    // A bad .ogg does not end the search: the .wav of the same name is tried next.
    Log::Error("{}", read.Reason());
  }
  return nullptr;
}

}  // namespace engine
