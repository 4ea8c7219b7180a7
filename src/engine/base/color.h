/*
 * Defines a small colour value type that can be built and combined at compile time. Byte inputs
 * become fractions in one place, and each operation returns a new colour.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with channels from 0 to 1 and straight alpha. White unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xff8000 splits into 255, 128 and 0, giving about 1, 0.5 and 0; alpha comes from its own
    // argument.
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
  }
  static constexpr Color Bytes(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

  // Arithmetic covers alpha as well and does not clamp, so white plus white has 2 in every
  // channel.
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
