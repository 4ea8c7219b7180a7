/*
 * Defines the game's flags and its settings file, and turns what they gave into checked settings
 * with the defaults filled in. AddGameFlags binds each flag to a field of Settings, using tables
 * of member pointers for the addresses and the keys. The settings file goes through a strict
 * reader that accepts only names of flags on the same command line. Resolved then works on a copy:
 * it stops at the first wrong value with a reason that names the flag, and makes the folders
 * absolute.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "app/xdg.h"
#include "engine/assets/assets.h"
#include "engine/base/date_time.h"
#include "engine/base/strings.h"
#include "platform/cloud/curl_network.h"
#include "platform/cloud/static_cloud.h"

namespace app {

using namespace engine;
using platform::Addresses;
using platform::ApplicationKeys;

namespace {

// One row of a flag table. The pointer to member names a field without naming an object, so the
// tables can be constants and are applied to a particular Settings with `.*`.
template <class Group>
struct TextFlag {
  const char* name;
  std::string Group::* setting;
  const char* help;
};

constexpr TextFlag<Addresses> kAddressFlags[] = {
    {"--store-page", &Addresses::storePage, "Where to get and to rate the game"},
    {"--short-link", &Addresses::shortLink, "The link in invitations"},
    {"--privacy-policy", &Addresses::privacyPolicy, "The privacy policy"},
    {"--terms", &Addresses::termsOfService, "The terms of service"},
    {"--subscription-info", &Addresses::subscriptionInfo, "About VIP"},
    {"--chat-room", &Addresses::chatRoom, "The players' chat room"},
    {"--community-page", &Addresses::communityPage, "The players' community page"},
    {"--social-page", &Addresses::socialPage, "The game's page on a social network"},
    {"--social-app", &Addresses::socialApp, "The desktop entry of that network's own application"},
    {"--geolocation", &Addresses::geolocation, "A service that tells the player's country"},
    {"--world-time", &Addresses::worldTime, "A time service that answers with datetime"},
    {"--sys-time", &Addresses::sysTime, "A time service that answers with sysTime1"},
    {"--timestamp", &Addresses::timestamp, "A time service that answers with data.t"},
};

constexpr TextFlag<ApplicationKeys> kKeyFlags[] = {
    {"--ads-key", &ApplicationKeys::ads, "For the ad service"},
    {"--analytics-key", &ApplicationKeys::analytics, "For analytics"},
    {"--attribution-key", &ApplicationKeys::attribution, "For attribution"},
    {"--install-attribution-key", &ApplicationKeys::installAttribution, "For install attribution"},
    {"--crash-reporting-key", &ApplicationKeys::crashReporting, "For crash reports"},
};

/// Reads the settings file, whose values are all texts. The library's own reader takes a "#" inside
/// quotes for a comment, and a line that makes no sense for a flag.
class SettingsFile final : public CLI::ConfigTOML {
 public:
  explicit SettingsFile(const CLI::App& flags) : flags_(flags) {}

 private:
  std::vector<CLI::ConfigItem> from_config(std::istream& file) const override {
    // Takes a name, "=", and a value in double quotes, in single quotes or bare, then perhaps a
    // comment. For `music = "/a#b" # mine` the name is music and the value /a#b, as a "#" inside
    // quotes belongs to the value. A backslash is an ordinary character, and a quoted value cannot
    // contain its own kind of quote. A bare value has no spaces, quotes or "#" and cannot be
    // empty, whereas "" is accepted.
    const std::regex setting(
        R"re(\s*([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'#]+))\s*(?:#.*)?)re");
    std::vector<CLI::ConfigItem> items;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
      // Counts blank lines and comments too, so that the number in the message is the one an
      // editor shows.
      ++number;
      // A named copy, because the matches in `parts` point into this string until the item has
      // been built.
      const std::string line(Trim(text));
      if (line.empty() || line.starts_with('#')) continue;
      std::smatch parts;
      // The length is tested before the match, since std::regex may recurse for each character and
      // could run out of stack on a huge line.
      if (line.size() > kLongestLine || !std::regex_match(line, parts, setting)) {
        throw CLI::ConfigError(
            fmt::format("line {} of the settings is not name = \"value\"", number));
      }
      // Refuses a misspelt name here, with a message of its own. The file names a setting without
      // the dashes: "music" stands for --music.
      if (!flags_.get_option_no_throw("--" + parts.str(1))) {
        throw CLI::ConfigError("there is no setting named " + parts.str(1));
      }
      // Only one of the three value groups can have matched and the others expand to nothing, so
      // joining them gives the value however it was quoted.
      items.push_back({.name = parts[1], .inputs = {parts.format("$2$3$4")}});
    }
    return items;
  }

  static constexpr size_t kLongestLine = 4096;
  // The command line that this reader is installed on, which must outlive it.
  const CLI::App& flags_;
};

bool IsFolder(const Path& path) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code ignored;
  return is_directory(path, ignored);
}

void FillDefaultFolders(Settings& settings) {
  // Resolved has made sure that `data` is set here: /tmp/p gives the services /tmp/p/services. The
  // music folder stays empty if none was named, so the user's own is not used.
  if (settings.contained) {
    if (settings.services.empty()) settings.services = settings.data / "services";
    return;
  }
  if (settings.data.empty()) settings.data = xdg::DataHome() / "orvanta";
  if (settings.services.empty()) settings.services = xdg::DataHome() / "orvanta-services";
  if (settings.music.empty()) settings.music = xdg::MusicFolder();
}

Result<std::string> CloudUrl(const std::string& cloud) {
  // With the packaged data in /opt/game/data, the default is the folder /opt/game/cloud.
  if (cloud.empty()) return platform::FolderUrl(Assets::Folder().parent_path() / "cloud");
  if (platform::IsWebAddress(cloud) || cloud.starts_with("file://")) return cloud;
  if (IsFolder(cloud)) return platform::FolderUrl(cloud);
  return Failure{fmt::format("--cloud: {} is neither an http(s) address nor a folder", cloud)};
}

}  // namespace

void AddGameFlags(CLI::App& commandLine, Settings& settings) {
  // `contained` is read now and not when the flags are parsed, so the caller must set it before
  // this call.
  if (!settings.contained) {
    // The default file need not exist. Where both the file and the command line give a setting,
    // CLI11 lets the command line win.
    commandLine.set_config("--settings", (xdg::ConfigHome() / "orvanta/settings.toml").string(),
                           "A file of these flags, as name = \"value\"");
    commandLine.config_formatter(std::make_shared<SettingsFile>(commandLine));
  }
  commandLine.add_option("--data", settings.data, "Where the profile and the downloads are kept")
      ->type_name("DIR");
  commandLine
      .add_option("--cloud", settings.cloud, "The web server or folder with the songs and tables")
      ->type_name("URL");
  commandLine
      .add_option("--services", settings.services, "Where the backup and the leaderboards are kept")
      ->type_name("DIR");
  commandLine.add_option("--music", settings.music, "Your MP3 files")->type_name("DIR");
  commandLine.add_option("--festival-end", settings.festivalEnd, "Opens the festival until then")
      ->type_name("DATE");
  for (const auto& flag : kAddressFlags) {
    // Like the other options, this one writes into `settings` during parsing, so that object must
    // stay in place until then.
    commandLine.add_option(flag.name, settings.addresses.*flag.setting, flag.help)
        ->type_name("URL")
        ->group("Addresses");
  }
  // Resolved does not check the keys, so any text is accepted for them.
  for (const auto& flag : kKeyFlags) {
    commandLine.add_option(flag.name, settings.keys.*flag.setting, flag.help)
        ->type_name("KEY")
        ->group("Application keys");
  }
}

Result<Settings> Resolved(Settings settings) {
  // Has to come before the defaults: an empty `data` would put the services into a "services"
  // folder under the working directory.
  if (settings.contained && settings.data.empty()) return Failure{"--data is required"};
  // The date is parsed only to check it; the text itself is what goes on to the store.
  if (!settings.festivalEnd.empty() && !DateTime::Parse(settings.festivalEnd)) {
    return Failure{
        fmt::format("--festival-end: {} is not a date such as 2026-12-31", settings.festivalEnd)};
  }
  for (const auto& flag : kAddressFlags) {
    const std::string& address = settings.addresses.*flag.setting;
    if (!address.empty() && !platform::IsWebAddress(address)) {
      return Failure{fmt::format("{}: {} is not an http(s) address", flag.name, address)};
    }
  }

  Result<std::string> cloud = CloudUrl(settings.cloud);
  if (!cloud) return Failure{cloud.Reason()};
  settings.cloud = std::move(*cloud);

  // Comes before the loop, so that the default folders are checked and made absolute just like
  // those that were given.
  FillDefaultFolders(settings);
  for (const auto& [name, folder] : {std::pair{"--data", &settings.data},
                                     {"--services", &settings.services},
                                     {"--music", &settings.music}}) {
    // A folder that does not exist yet passes; what is refused is a file in its place.
    if (FileExists(*folder)) {
      return Failure{fmt::format("{}: {} is not a folder", name, folder->string())};
    }
    // Fixes a relative folder to the present working directory. The music folder of a contained
    // run may still be empty, and is left so.
    if (!folder->empty()) *folder = absolute(*folder);
  }
  return settings;
}

}  // namespace app
