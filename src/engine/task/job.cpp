/*
 * Runs work on threads of its own and brings actions back to the loop. The number of running jobs
 * is kept for each kind, and `WaitForAll` sleeps until that number is zero or the time is up.
 * Posted actions pass through a list that `RunPosted` empties. One mutex guards both the counts
 * and the list.
 */
#include "engine/task/job.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Shared {
  std::mutex mutex;
  std::condition_variable jobEnded;
  std::array<int, 2> running{};
  std::vector<std::function<void()>> posted;
};

[[clang::no_destroy]] Shared shared;

void CountRunning(Job::Kind kind, int change) {
  const std::scoped_lock lock(shared.mutex);
  shared.running[static_cast<size_t>(kind)] += change;
  shared.jobEnded.notify_all();
}

}  // namespace

struct Job::State {
  // Declared before the thread, so it is destroyed after the thread has been joined; the thread
  // writes to it last thing.
  std::atomic<bool> done = false;
  std::jthread thread;
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job::Job(std::function<void(std::stop_token)> work, Kind kind) : state_(std::make_unique<State>()) {
  // Counted before the thread exists, so that a `WaitForAll` straight afterwards cannot miss the
  // job.
  CountRunning(kind, 1);
  state_->thread =
      std::jthread([work = std::move(work), kind, &done = state_->done](std::stop_token stop) {
        Guarded([&] { work(std::move(stop)); });
        done.store(true, std::memory_order_release);
        CountRunning(kind, -1);
      });
}

bool Job::Done() const { return !state_ || state_->done.load(std::memory_order_acquire); }

void Job::RequestStop() {
  if (state_) state_->thread.request_stop();
}

void Job::WaitForAll(Kind kind, double seconds) {
  std::unique_lock lock(shared.mutex);
  shared.jobEnded.wait_for(lock, std::chrono::duration<double>(seconds),
                           [kind] { return shared.running[static_cast<size_t>(kind)] == 0; });
}

void MainThread::Post(std::function<void()> action) {
  const std::scoped_lock lock(shared.mutex);
  shared.posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(shared.mutex);
    actions.swap(shared.posted);
  }
  // Run without the lock, so an action may post another, which waits for the next call.
  for (const auto& action : actions) Guarded(action);
}

}  // namespace engine
