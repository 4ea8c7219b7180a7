/*
 * Turns songs of the game into MP3 files of a chosen rate, channel count and loudness. Samples are
 * decoded to interleaved stereo at 44.1 kHz, resampled by linear interpolation, and encoded by
 * libsndfile. The stereo layout and that rate are what the conversion assumes of its input.
 */
#include "support/mp3_file.h"

#include <sndfile.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/owned.h"
#include "platform/cloud/archive.h"

namespace support {

using namespace engine;

namespace {

constexpr int kSongRate = 44'100;

std::vector<float> Convert(std::span<const float> stereo, const Mp3Format& format) {
  std::vector<float> samples;
  for (int64_t frame = 0;; ++frame) {
    // The place in the source, in frames. At 48,000 Hz output frame 1 lies at 0.91875, so it is
    // mixed from source frames 0 and 1.
    const double place = static_cast<double>(frame) * kSongRate / format.rate;
    const auto whole = static_cast<size_t>(place);
    // Interpolation reads this frame and the next, up to index 2 * whole + 3. At equal rates, four
    // source frames thus give three.
    if (2 * whole + 3 >= stereo.size()) return samples;
    // One channel takes the left side alone; the two are not mixed.
    for (int channel = 0; channel < format.channels; ++channel) {
      const float* sample = &stereo[2 * whole + channel];
      samples.push_back(format.gain * std::lerp(sample[0], sample[2], place - std::floor(place)));
    }
  }
}

}  // namespace

std::vector<float> BuiltInSong(std::string_view name, double seconds) {
  const std::string file = fmt::format("{}.ogg", name);
  Result<AudioClipRef> clip = AudioClip::FromFile(Assets::Folder() / "sounds" / file);
  if (!clip) {
    // A song that is not packed with the game comes from the cloud, in an archive.
    const auto archive = ReadFile(Assets::Folder().parent_path() / "cloud/Resources/clips" / name);
    const auto assets = platform::UnpackArchive(*archive);
    clip = AudioClip::FromBytes(file, assets->at(0).bytes);
  }
  std::vector<float> stereo(2 * static_cast<size_t>(seconds * kSongRate));
  for (std::span<float> rest = stereo; !rest.empty();) {
    // A new decoder for each pass starts at the beginning of the clip, which is how a short song
    // repeats. It counts frames, hence the 2 for samples.
    rest = rest.subspan(2 * AudioDecoder(**clip).Read(rest));
  }
  return stereo;
}

Result<> WriteMp3(const Path& path, std::span<const float> stereo, const Mp3Format& format) {
  create_directories(path.parent_path());
  SF_INFO info{.samplerate = format.rate,
               .channels = format.channels,
               .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  const Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_WRITE, &info));
  // Without an open file there is no handle to ask, so null fetches the error of the failed open.
  if (!file) return Failure{sf_strerror(nullptr)};
  double compression = 0.4;
  int mode = format.variableBitRate ? SF_BITRATE_MODE_VARIABLE : SF_BITRATE_MODE_CONSTANT;
  // Both settings go in before the first samples are encoded.
  sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
  const std::vector<float> samples = Convert(stereo, format);
  for (int round = 0; round < format.repeats; ++round) {
    // Counts single samples, not frames; `Convert` adds whole frames, so the count always divides
    // by the channels.
    if (sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
      return Failure{sf_strerror(file.get())};
  }
  return {};
}

}  // namespace support
