/*
 * Builds a clip by writing samples to a temporary WAV and loading it.
 */
#include "support/test_sounds.h"

#include "support/sound_file.h"
#include "support/temp_folder.h"

namespace support {

engine::AudioClipRef ClickTrack(int seconds, int rate) {
  std::vector<float> stereo(size_t{2} * seconds * rate);
  // One step is a second of interleaved stereo: at rate 44100, clicks start at indexes 0, 88200
  // and so on.
  for (size_t i = 0; i < stereo.size(); i += size_t{2} * rate) stereo[i] = stereo[i + 1] = 0.8f;
  const TempFolder folder;
  if (!WriteWav(folder / "clicks.wav", stereo, rate)) return nullptr;
  return *engine::AudioClip::FromFile(folder / "clicks.wav");
}

}  // namespace support
