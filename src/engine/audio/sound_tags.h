#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

/// A sound file from the end of its leading ID3 tags on. Some tag editors pad a tag beyond the
/// size that it states.
constexpr std::string_view WithoutLeadingTags(std::string_view bytes) {
  constexpr size_t kHeaderBytes = 10;
  while (bytes.size() >= kHeaderBytes && bytes.starts_with("ID3")) {
    size_t size = 0;
    for (const char byte : bytes.substr(6, 4)) size = size << 7 | (byte & 0x7f);
    bytes.remove_prefix(std::min(bytes.size(), bytes.find_first_not_of('\0', kHeaderBytes + size)));
  }
  return bytes;
}

}  // namespace engine
