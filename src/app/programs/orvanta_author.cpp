/*
 * Runs the authoring tool: the flags are bound to the options before parsing, then Author builds
 * the section and gives the exit status.
 */
#include <CLI/CLI.hpp>

#include "app/author.h"
#include "app/launch.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Builds a section of an Orvanta stage from a text; see docs/console.md.",
                       "orvanta-author");
  app::AuthorOptions options;
  app::AddAuthorFlags(commandLine, options);
  if (const auto status = app::ParseCommandLine(commandLine, argc, argv)) return *status;
  return app::Author(std::move(options));
}
