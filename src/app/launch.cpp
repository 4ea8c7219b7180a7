/*
 * Takes a program from its command line to a running window and turns each failure on the way into
 * one line on standard error and an exit status. Launch checks the data and the settings first,
 * then holds the services for as long as the window runs: they are up before `start` is called and
 * go away after RunInWindow has returned.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include "app/desktop_services.h"
#include "app/scenes.h"
#include "app/xdg.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/base/version.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"

namespace app {
namespace {

constexpr int kCannotRun = 1;
constexpr int kWrongSetting = 2;

int Refuse(std::string_view reason, int status) {
  // Trimmed first, so that a line break at the end does not turn into a trailing space.
  fmt::print(stderr, "orvanta: {}\n", engine::Replace(engine::Trim(reason), "\n", " "));
  return status;
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
  commandLine.set_version_flag("--version", "Orvanta " + engine::AppVersion());
  try {
    commandLine.parse(argc, argv);
    // No status means that the program goes on.
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // CLI11 throws Success for --help and --version. It derives from Error, so it must be caught
    // first, or asking for help would end with status 2.
    return commandLine.exit(request);
  } catch (const CLI::Error& error) {
    return Refuse(error.what(), kWrongSetting);
  }
}

void StartGame() {
  RegisterScenes();
  engine::Scenes::Load("Setup");
}

int Launch(const Settings& settings, std::function<void()> start) {
  const engine::Path& packaged = engine::Assets::Folder();
  if (!engine::FileExists(packaged / "Localization/English.xml")) {
    return Refuse(fmt::format("The game's data is missing from {}. Run scripts/play to build it.",
                              packaged.string()),
                  kCannotRun);
  }
  // Start resolves the settings again. Doing it here as well is what separates a wrong setting,
  // status 2, from services that cannot start, status 1.
  if (const auto resolved = Resolved(settings); !resolved) {
    return Refuse(resolved.Reason(), kWrongSetting);
  }
  const auto services = DesktopServices::Start(settings);
  if (!services) return Refuse(services.Reason(), kCannotRun);

  // A contained run gets an empty path, which keeps the window's place out of the user's state
  // folder.
  const engine::Path placeFile =
      settings.contained ? engine::Path() : xdg::StateHome() / "orvanta/window";
  const auto status = engine::RunInWindow({"Orvanta", "logo_mark", std::move(start), placeFile});
  return status ? *status : Refuse(status.Reason(), kCannotRun);
}

}  // namespace app
