/*
 * Checks how settings from the command line and from a file combine, and that a bad value is
 * reported under the flag that sets it.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "support/temp_folder.h"

namespace app {
namespace {

TEST(Settings, AFlagBeatsTheFileAndAMisspeltSettingIsRefused) {
  const support::TempFolder folder;
  const auto parse = [&](const std::string& file) {
    EXPECT_TRUE(engine::WriteFile(folder / "settings.toml", file));
    Settings settings;
    CLI::App commandLine;
    AddGameFlags(commandLine, settings);
    commandLine.parse("--music /flag --settings " + (folder / "settings.toml").string());
    return settings;
  };
  // The file's music loses to the flag, while the "#" inside quotes must not start a comment and
  // the space must not split the path.
  const Settings settings =
      parse("music = \"/file\"\nstore-page = \"https://example.org/a#b\"\ndata = \"/my games\"\n");
  EXPECT_EQ(settings.music, "/flag");
  EXPECT_EQ(settings.data, "/my games");
  EXPECT_EQ(settings.addresses.storePage, "https://example.org/a#b");
  EXPECT_THROW(parse("musik = \"/file\"\n"), CLI::ParseError);
  // A known name with no value is refused as well.
  EXPECT_THROW(parse("music\n"), CLI::ParseError);
}

TEST(Settings, AWrongOneIsNamed) {
  // Each case spoils one field and leaves the rest at their defaults, so that the reason has one
  // flag to name.
  const std::pair<Settings, const char*> cases[] = {
      {{.cloud = "ftp://example.org"}, "--cloud"},
      {{.festivalEnd = "soon"}, "--festival-end"},
      {{.addresses = {.privacyPolicy = "file:///etc/passwd"}}, "--privacy-policy"},
      {{.data = "/proc/self/exe"}, "--data"},
  };
  for (const auto& [settings, flag] : cases) {
    EXPECT_THAT(Resolved(settings).Reason(), testing::StartsWith(flag));
  }
}

}  // namespace
}  // namespace app
