#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// A sound: Ogg, MP3 or WAV. A short one is decoded at once; a song stays compressed. Making and
/// reading one is safe on any thread, and one that exists is ready to play.
class AudioClip {
 public:
  /// The packaged sound of that name, or null. Main thread only.
  static AudioClipRef Load(std::string_view name);
  static Result<AudioClipRef> FromBytes(std::string name, std::string bytes);
  static Result<AudioClipRef> FromFile(const Path& path);

  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const { return static_cast<float>(static_cast<double>(frames_) / rate_); }
  int64_t Frames() const { return frames_; }
  int Rate() const { return rate_; }

  const std::string& Bytes() const { return bytes_; }
  /// Left and right in turn; empty for a song.
  const std::vector<float>& Decoded() const { return decoded_; }

 private:
  std::string name_;
  std::string bytes_;
  std::vector<float> decoded_;
  int64_t frames_ = 0;
  int rate_ = 1;
};

/// Reads a clip's samples, at its own rate, exactly as the mixer hears them.
class AudioDecoder {
 public:
  /// The clip must outlive the decoder.
  explicit AudioDecoder(const AudioClip& clip);
  ~AudioDecoder();

  /// Fills `stereo` with left and right in turn. Gives the frames read: 0 at the end.
  size_t Read(std::span<float> stereo);
  bool Seek(int64_t frame);

 private:
  friend class AudioClip;
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace engine
