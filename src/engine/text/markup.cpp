/*
 * Splits marked text into plain text and a list of colour changes in one pass from front to back.
 * Each change holds the byte of the plain text where it takes effect, so the list is sorted as
 * built and can be searched by halves. A stack of open colours lets tags nest.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";

/// Takes an opening tag off the front of `text`, if one stands there.
std::optional<Color> TakeOpening(std::string_view& text) {
  if (!text.starts_with(kOpening)) return std::nullopt;
  const char *digits = text.data() + kOpening.size(), *last = text.data() + text.size();
  uint32_t value = 0;
  const char* end = std::from_chars(digits, last, value, 16).ptr;
  // Exactly 6 or 8 digits pass. A longer run is consumed whole even when it overflows, so its
  // length rejects it.
  if ((end - digits != 6 && end - digits != 8) || end == last || *end != '>') return std::nullopt;
  text.remove_prefix(end + 1 - text.data());
  return end - digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xff) / 255.f);
}

}  // namespace

MarkedText::MarkedText(std::string_view marked) {
  const std::string valid = EncodeUtf8(DecodeUtf8(marked));
  // The bottom entry means no colour and is never popped, so `back()` stays valid; a closing tag
  // with nothing open is kept as text.
  std::vector<std::optional<Color>> open{std::nullopt};
  for (std::string_view rest = valid; !rest.empty();) {
    if (const auto color = TakeOpening(rest)) {
      changes.push_back({plain.size(), open.emplace_back(color)});
    } else if (open.size() > 1 && rest.starts_with(kClosing)) {
      rest.remove_prefix(kClosing.size());
      open.pop_back();
      changes.push_back({plain.size(), open.back()});
    } else {
      if (rest.front() != '\0') plain += rest.front();
      rest.remove_prefix(1);
    }
  }
}

std::optional<Color> MarkedText::ColorAt(size_t byte) const {
  // The change before the first later one is in force, and the last of several at one byte wins.
  // With changes at 1 and 2, byte 1 takes the first and byte 0 has none.
  const auto next = std::ranges::upper_bound(changes, byte, {}, &Change::byte);
  return next == changes.begin() ? std::nullopt : std::prev(next)->color;
}

}  // namespace engine
