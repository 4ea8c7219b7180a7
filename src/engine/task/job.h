#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace engine {

/// Work on a thread of its own. Destroying or replacing a job asks it to stop and waits for it.
class Job {
 public:
  /// On a manual clock time stands still for `Compute`, so that a run can be repeated exactly,
  /// and only slows down for `Network`, which may never answer.
  enum class Kind { Compute, Network };

  Job();
  explicit Job(std::function<void(std::stop_token)> work, Kind kind = Kind::Compute);
  Job(Job&&) noexcept;
  Job& operator=(Job&&) noexcept;
  ~Job();

  /// Once true, all that the work wrote can be read. True for an empty job.
  bool Done() const;
  void RequestStop();

  /// Waits until no job of that kind runs, for at most `seconds` of real time.
  static void WaitForAll(Kind kind, double seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The way back from another thread.
class MainThread {
 public:
  /// Runs `action` at the start of the next step. Safe on any thread.
  static void Post(std::function<void()> action);
  /// For the loop alone.
  static void RunPosted();
};

}  // namespace engine
