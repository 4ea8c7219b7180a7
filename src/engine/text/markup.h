#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A text with its colour tags taken out.
struct MarkedText {
  struct Change {
    size_t byte;
    std::optional<Color> color;
  };

  /// Anything that only looks like a tag stays in the text. Malformed UTF-8 is replaced.
  explicit MarkedText(std::string_view marked);

  /// None outside every tag.
  std::optional<Color> ColorAt(size_t byte) const;

  std::string plain;
  std::vector<Change> changes;
};

}  // namespace engine
