#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  /// From 0 up to but not including 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float from, float to) { return from + (to - from) * Value(); }
  /// Excludes `to`. An empty range gives `from`.
  int Range(int from, int to);

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The game's random numbers. Main thread only.
class Random {
 public:
  static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
  static float Value() { return Stream().Value(); }
  static float Range(float from, float to) { return Stream().Range(from, to); }
  /// Excludes `to`. An empty range gives `from`.
  static int Range(int from, int to) { return Stream().Range(from, to); }
  static RandomStream& Stream();
};

}  // namespace engine
