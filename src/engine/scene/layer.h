#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named group of objects, for cameras and casts to choose by. There is room for 32 names.
class Layer {
 public:
  /// The layer "Default".
  Layer() = default;
  explicit Layer(std::string_view name);

  uint32_t Bit() const { return 1u << index_; }
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index_ = 0;
};

/// A set of layers: `LayerMask::Of({"UI", "StageUI"})`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
