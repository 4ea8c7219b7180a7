/*
 * Runs an external program to its end and hands back its output as text. The output passes through
 * a log file in a temporary folder that lasts only as long as the call.
 */
#include "pack/tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pack {

Scratch::Scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-pack-XXXXXX").string();
  mkdtemp(pattern.data());
  folder_ = pattern;
}

Scratch::~Scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

Result<std::string> RunTool(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const Scratch scratch;
  const std::string log = scratch / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Must follow the opening of the log: errors then share its file offset, and the two streams
  // interleave instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return Failure{fmt::format("cannot run {}; is it installed?", arguments[0])};

  int status = 0;
  waitpid(child, &status, 0);
  auto printed = ReadFile(log);
  // A death by signal also makes the status nonzero, so it counts as a failure too.
  if (!printed || status == 0) return printed;
  return Failure{fmt::format("{} failed: {}", arguments[0], Trim(*printed))};
}

}  // namespace pack
