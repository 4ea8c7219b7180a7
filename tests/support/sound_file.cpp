/*
 * Writes interleaved samples through libsndfile, and gives a failure with the path when opening or
 * writing falls short.
 */
#include "support/sound_file.h"

#include <sndfile.h>

#include "engine/base/owned.h"

namespace support {

engine::Result<> WriteWav(const engine::Path& path, std::span<const float> stereo, int rate) {
  SF_INFO info{.samplerate = rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  const engine::Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_WRITE, &info));
  if (file && sf_write_float(file.get(), stereo.data(), std::ssize(stereo)) == std::ssize(stereo))
    return {};
  // If the file did not open, sf_strerror gets null and describes the failed open.
  return engine::Failure{path.string() + ": " + sf_strerror(file.get())};
}

}  // namespace support
