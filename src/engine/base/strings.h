#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts at each of the `separators`, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// The whole text as a number, with "." in every locale. Blanks around it and a "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Also reads "nan" and "inf", and an overflowing number as infinite: test with `std::isfinite`.
std::optional<float> ParseFloat(std::string_view text);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
