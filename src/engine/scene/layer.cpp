/*
 * Numbers layer names in the order of their first use, from one list for the whole program.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine {

Layer::Layer(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  auto known = std::ranges::find(names, name);
  // "Default" has index 0, so the first new name gets 1. Once 32 are taken, another new name falls
  // back to index 0.
  if (known == names.end() && names.size() == 32) {
    Log::Error("No room for the layer {}", name);
    return;
  }
  if (known == names.end()) known = names.emplace(known, name);
  index_ = static_cast<uint8_t>(known - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= Layer(name).Bit();
  return mask;
}

}  // namespace engine
