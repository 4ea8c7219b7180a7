/*
 * Reduces a spectrum of 512 samples to eight band levels, then derives a slowly falling copy and
 * scales both by the highest level seen. The results are static and shared by all instances, while
 * the fall speeds and peaks belong to each one.
 */
#include "game/core/audio/audio_quan.h"

namespace game {
namespace {

/// Each band is twice as wide as the one below; the last also takes what is left over.
AudioQuan::Bands BandLevels(const AudioQuan::Spectrum& samples) {
  AudioQuan::Bands levels;
  size_t used = 0;
  for (size_t band = 0; band < levels.size(); ++band) {
    // The widths run 2, 4, 8 up to 128, which uses 254 samples; the last band takes the remaining
    // 258 instead of 256.
    const size_t end = band + 1 == levels.size() ? samples.size() : used + (size_t{2} << band);
    float sum = 0;
    for (; used < end; ++used) sum += samples[used] * static_cast<float>(used + 1);
    // `used` counts the samples from the start of the spectrum, not the band's width: 2 for the
    // first band, 6 for the second.
    levels[band] = sum / static_cast<float>(used) * 10;
  }
  return levels;
}

}  // namespace

void AudioQuan::Update() {
  if (!_audioSource) return;
  _audioSource->Spectrum(_samples);
  Analyse();
}

void AudioQuan::Analyse() {
  _freqBand = BandLevels(_samples);
  for (size_t i = 0; i < _freqBand.size(); ++i) {
    if (_freqBand[i] > _bandBuffer[i]) {
      _bandBuffer[i] = _freqBand[i];
      _bufferDecrease[i] = 0.005f;
    } else if (_freqBand[i] < _bandBuffer[i]) {
      _bandBuffer[i] -= _bufferDecrease[i];
      // The fall gathers speed each frame, 0.005, 0.006, 0.0072, until a louder level resets it.
      _bufferDecrease[i] *= 1.2f;
    }
    const float highest = _freqBandHighest[i] = std::max(_freqBandHighest[i], _freqBand[i]);
    // A band that has been silent so far has no peak to divide by and reads 0.
    _audioBand[i] = highest > 0 ? _freqBand[i] / highest : 0;
    _audioBandBuffer[i] = highest > 0 ? _bandBuffer[i] / highest : 0;
  }
}

}  // namespace game
