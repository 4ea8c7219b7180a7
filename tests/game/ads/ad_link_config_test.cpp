/*
 * Checks that a configuration is refused when a file name could leave its directory or an address
 * is not a plain web address. Each case overrides one field of an otherwise sound configuration.
 */
#include "game/ads/cross_promotion/ad_link_config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A sound configuration; a later key replaces an earlier one.
Result<AdLinkConfig> ParseWith(std::string_view field) {
  // Doubled braces are literal ones to fmt. The field goes last, so that it wins over the sound
  // value.
  return ParseAdLinkConfig(fmt::format(
      R"({{"appUrl": "https://example.org/app", "sourceUrl": "http://example.org/a",
           "sourceHomeUrl": "http://example.org/b", "sourceName": "a.ogv",
           "sourceHomeName": "b.ogv", {}}})",
      field));
}

TEST(AdLinkConfig, RefusesNamesAndAddressesThatLeadElsewhere) {
  // Shows that the base itself parses, so the refusals below are due to their fields.
  EXPECT_EQ(ParseWith(R"("openRandom": 40)")->openRandom, 40);
  for (const char* field :
       {R"("sourceName": "../a")", R"("sourceName": "..")", R"("sourceName": "")",
        R"("sourceHomeName": "/etc/b")", R"("sourceHomeName": "a\\b")",
        R"("sourceHomeName": "a\u0000b")", R"("appUrl": "file:///bin/sh")", R"("appUrl": 7)",
        R"("appUrl": "https://example.org/ ;rm")", R"("sourceUrl": "file:///etc/passwd")",
        R"("sourceHomeUrl": "ftp://example.org/b")", "not json"}) {
    EXPECT_FALSE(ParseWith(field)) << field;
  }
}

}  // namespace
}  // namespace game
