/*
 * Runs the game: the flags fill the settings, and Launch plays from the first scene unless parsing
 * has ended the run.
 */
#include <CLI/CLI.hpp>

#include "app/launch.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Orvanta, a one-finger rhythm game.", "orvanta");
  app::Settings settings;
  app::AddGameFlags(commandLine, settings);
  if (const auto status = app::ParseCommandLine(commandLine, argc, argv)) return *status;
  return app::Launch(settings, app::StartGame);
}
