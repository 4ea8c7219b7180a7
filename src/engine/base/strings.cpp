/*
 * Cuts, trims, rewrites and converts text without using the locale. The number parsers share one
 * template that accepts only text it can read to the end, and the UTF-8 decoder turns malformed
 * input into replacement characters instead of failing. Functions that return a view point into
 * the caller's text, which must outlive the result.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is removed; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc()) return value;
  if constexpr (std::is_floating_point_v<Number>) {
    // Out-of-range floats still give a value: 1e-60 becomes 0 and -1e60 becomes minus infinity.
    // Integers give none.
    if (ToLower(text).find("e-") != std::string::npos) return Number(0);
    return (text.front() == '-' ? -1 : 1) * std::numeric_limits<Number>::infinity();
  }
  return std::nullopt;
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The number of leading one bits is the sequence length, except that 0 means ASCII and 1 a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in text and starts the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Indexed by length to catch overlong forms: C0 80 decodes to 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code < kSmallest[length] || code > 0x10ffff || surrogate ? kReplacement : code;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Adjacent separators yield an empty piece, and empty text yields one empty piece.
  for (;;) {
    const size_t cut = text.find_first_of(separators);
    pieces.emplace_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return pieces;
    text.remove_prefix(cut + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty from would match at 0 without end. Inserted text is not searched again: "aa" to "a"
  // turns "aaaa" into "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xef\xbb\xbf") ? text.substr(3) : text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    // 0xE9 needs one extra byte: 0xc0 | 3, then 0x80 | 0x29, giving C3 A9.
    const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0, 0xc0, 0xe0, 0xf0};
    encoded += static_cast<char>(kLead[extra] | code >> 6 * extra);
    for (int i = extra - 1; i >= 0; --i)
      encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return encoded;
}

}  // namespace engine
