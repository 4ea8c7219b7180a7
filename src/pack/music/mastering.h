#pragma once

#include <vector>

namespace pack {

constexpr int kSampleRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

using Audio = std::vector<Frame>;

/// Perceived loudness in LUFS, leaving out the quiet stretches.
double Loudness(const Audio& audio);

/// Brings the audio to a loudness, and holds its peaks low enough to survive encoding.
void Master(Audio& audio, double loudness);

/// Cuts off the inaudible end of a decay and fades what is left of it.
void TrimTail(Audio& audio);

}  // namespace pack
