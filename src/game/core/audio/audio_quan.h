#pragma once

#include "game/prelude.h"

namespace game {

/// Turns what its audio source plays into eight band levels, for visualisers.
class AudioQuan final : public Component {
 public:
  using Bands = std::array<float, 8>;
  using Spectrum = std::array<float, 512>;

  static inline Spectrum _samples{};
  /// This frame's levels, and the same with a slow fall.
  static inline Bands _freqBand{}, _bandBuffer{};
  /// Both again, as fractions of the highest level seen.
  static inline Bands _audioBand{}, _audioBandBuffer{};

  /// Brings the levels up to date with `_samples`.
  void Analyse();

 private:
  void OnStart() override { _audioSource = Owner().Get<AudioSource>(); }
  void Update() override;

  Handle<AudioSource> _audioSource;
  Bands _bufferDecrease{}, _freqBandHighest{};
};

}  // namespace game
