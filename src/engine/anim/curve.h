#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// Bends a time from 0 to 1.
using Easing = float (*)(float);

namespace ease {
constexpr float Linear(float t) { return t; }
constexpr float InQuad(float t) { return t * t; }
constexpr float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
constexpr float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
constexpr float InOut(float t) { return t * t * (3 - 2 * t); }
/// Overshoots by a tenth and settles.
constexpr float OutBack(float t) { return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f); }
}  // namespace ease

/// Values at rising times, blended between and held outside: `Curve{{0, 0}, {1, 1,
/// ease::OutQuad}}`.
template <class T>
class Keyframes {
 public:
  struct Key {
    float time;
    T value;
    /// How the value arrives at this key.
    Easing easing = ease::Linear;
  };

  Keyframes() = default;
  Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

  /// Without keys: 0, or white.
  T Evaluate(float time) const {
    if (keys.empty()) return T();
    if (!(time > keys.front().time)) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      if (time >= to.time) continue;
      const float t = to.easing((time - from.time) / (to.time - from.time));
      return from.value + (to.value - from.value) * t;
    }
    return keys.back().value;
  }

  std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
