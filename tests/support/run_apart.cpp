/*
 * Forks, runs the body in the child, and turns the child's exit status into a result in the
 * parent's test.
 */
#include "support/run_apart.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

[[noreturn]] void RunAndExit(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  // _exit flushes no streams, so buffered messages would be lost.
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void RunApart(const std::function<void()>& body) {
  // Text still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) RunAndExit(body);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "The separate run " << (WIFSIGNALED(status) ? "crashed" : "failed");
}

}  // namespace support
