/*
 * Starts a program with fork and exec, gathers both of its output streams in one file, and turns
 * its end into a single number. Stop signals and then waits, and Wait remembers the status, so
 * both can be called repeatedly.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const engine::Path outputPath = folder_ / "output";

  pid_ = fork();
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), command.front());
  if (pid_ > 0) return;
  // The setting survives exec, so the program is told to end even if the test dies without running
  // the destructor.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached when exec fails. _exit skips the exit handlers copied from the test process.
  _exit(127);
}

int ChildProcess::Wait() {
  if (!status_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // A race fails the test, whatever the test makes of the status.
    if (Output().find("WARNING: ThreadSanitizer:") != std::string::npos) ADD_FAILURE() << Output();
  }
  return *status_;
}

int ChildProcess::Stop(int signal) {
  // Once waited for, the process id may belong to another process.
  if (!status_) kill(pid_, signal);
  return Wait();
}

std::string ChildProcess::Output() const {
  const auto text = engine::ReadFile(folder_ / "output");
  return text ? *text : "";
}

}  // namespace support
