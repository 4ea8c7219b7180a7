/*
 * Turns the promotion's JSON into an `AdLinkConfig`, or into a `Failure` with the reason. A
 * missing or mistyped field becomes 0 or empty text first, and the names and addresses are checked
 * afterwards, so a missing address refuses the whole configuration.
 */
#include "game/ads/cross_promotion/ad_link_config.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(lower, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

Result<AdLinkConfig> ParseAdLinkConfig(std::string_view json) {
  // The `false` turns exceptions off: malformed text gives a discarded value, which is no object
  // and so fails the next test.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) return Failure{"not a JSON object"};

  const auto number = [&](const char* key) {
    const auto field = root.find(key);
    // Only integers count, so 1.5 or "1" in quotes gives 0.
    return field != root.end() && field->is_number_integer() ? field->get<int>() : 0;
  };
  const auto text = [&](const char* key) {
    const auto field = root.find(key);
    return field != root.end() && field->is_string() ? field->get<std::string>() : std::string();
  };
  AdLinkConfig config{.openInHome = number("openInHome"),
                      .openInResult = number("openInResult"),
                      .openRandom = number("openRandom"),
                      .ShouldOpen = number("ShouldOpen"),
                      .appUrl = text("appUrl"),
                      .appId = text("appId"),
                      .sourceUrl = text("sourceUrl"),
                      .sourceName = text("sourceName"),
                      .sourceHomeUrl = text("sourceHomeUrl"),
                      .sourceHomeName = text("sourceHomeName")};

  if (!IsPlainFileName(config.sourceName) || !IsPlainFileName(config.sourceHomeName)) {
    return Failure{"a video's name is not a plain file name"};
  }
  if (!IsWebAddress(config.appUrl) || !IsWebAddress(config.sourceUrl) ||
      !IsWebAddress(config.sourceHomeUrl)) {
    return Failure{"an address is not http(s)"};
  }
  return config;
}

}  // namespace game
