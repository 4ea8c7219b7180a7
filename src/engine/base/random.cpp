/*
 * Steps and mixes a 64-bit state and reduces the result to an integer range.
 */
#include "engine/base/random.h"

#include <random>

namespace engine {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int from, int to) {
  if (to <= from) return from;
  // The width is taken in 64 bits because INT_MIN to INT_MAX does not fit an int.
  const auto count = static_cast<uint64_t>(int64_t{to} - from);
  return static_cast<int>(from + static_cast<int64_t>(Next() % count));
}

RandomStream& Random::Stream() {
  static RandomStream stream(std::random_device{}());
  return stream;
}

}  // namespace engine
