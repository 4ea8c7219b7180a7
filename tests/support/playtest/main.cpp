/*
 * Reads the flags, builds one player from them, and feeds it the lines of standard input until
 * they end, printing a reply to each. The options must be complete before the player is made.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/launch.h"
#include "support/playtest/commands.h"

namespace {

void AddRigFlags(CLI::App& commandLine, support::PlayerOptions& options) {
  // The callback holds a reference to the options, which must therefore outlive the parse.
  commandLine.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        const auto now = engine::DateTime::Parse(text);
        if (!now)
          throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T10:00:00");
        options.now = *now;
      },
      "The local wall clock at the start");
  commandLine.add_option("--seed", options.seed, "Seeds the random numbers");
  commandLine.add_option("--fps", options.fps, "The frame rate")->check(CLI::Range(1.0, 1000.0));
  commandLine.add_option("--language", options.settings.language, "The device's language");
  commandLine.add_option("--audio-rate", options.audioRate, "How fast the sound card's clock runs")
      ->check(CLI::Range(0.9, 1.1));
}

void AnswerEveryLine(support::Player& player) {
  support::Commands commands(player);
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no reply. std::endl flushes, so a program that waits for each reply before
    // its next command is not left hanging.
    if (!engine::Trim(line).empty()) std::cout << commands.Answer(line) << std::endl;
  }
  // Input may end without "record off"; the recording is still written.
  commands.FinishRecording();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Plays Orvanta by commands, one a line; see docs/testing.md.", "playtest");
  support::PlayerOptions options;
  app::AddGameFlags(commandLine, options.settings);
  AddRigFlags(commandLine, options);
  if (const auto status = app::ParseCommandLine(commandLine, argc, argv)) return *status;

  try {
    support::Player player(options);
    AnswerEveryLine(player);
  } catch (const std::runtime_error& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 2;
  }
  // The exit code is the one the game asked to quit with, or 0 if it never did.
  return engine::Loop::QuitRequested().value_or(0);
}
