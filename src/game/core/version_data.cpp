/*
 * Reads the version record from JSON and compares dotted version numbers as lists of whole
 * numbers.
 */
#include "game/core/version_data.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

std::optional<std::vector<int>> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& piece : Split(version, ".\r")) {
    // Empty pieces are skipped, so "1..7" equals "1.7", and an empty string gives an empty list,
    // not none.
    if (piece.empty()) continue;
    const auto part = ParseInt(piece);
    if (!part) return std::nullopt;
    parts.push_back(*part);
  }
  return parts;
}

}  // namespace

Result<NewVersionData> NewVersionData::Parse(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so fails
  // below.
  const auto record = nlohmann::json::parse(json, nullptr, false);
  if (!record.is_object()) return Failure{"not a JSON object"};

  // A missing key, or a value that is not a string, gives an empty string and no failure.
  const auto field = [&](const std::string& key) {
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : "";
  };
  NewVersionData data{field("version"), field("minversion")};
  for (const SystemLanguage language : SupportedLanguages()) {
    data.hints[language] = field(LanguageName(language));
  }
  return data;
}

std::optional<std::strong_ordering> CompareVersions(std::string_view a, std::string_view b) {
  const auto left = VersionParts(a), right = VersionParts(b);
  if (!left || !right) return std::nullopt;
  // The first differing part decides, so 1.10 is above 1.9. If one list runs out first it is
  // lower: 1.7 is below 1.7.0.
  return *left <=> *right;
}

}  // namespace game
