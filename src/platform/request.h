#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/base/game_time.h"
#include "engine/base/result.h"
#include "engine/task/job.h"
#include "engine/task/task.h"

namespace platform {

namespace detail {
inline thread_local bool answering = false;
}  // namespace detail

/// Whether this thread is working out a request's answer, off the game's thread.
inline bool AnswersARequest() { return detail::answering; }

/// An answer that is on its way, to be polled from the main thread. Dropping it abandons the work.
template <class T = std::monostate>
class Request {
 public:
  using Work = std::function<engine::Result<T>(std::stop_token)>;

  /// Already answered.
  explicit Request(engine::Result<T> answer)
      : answer_(std::make_shared<Answer>(std::move(answer))) {}

  /// Answered by `work`, on a thread of its own.
  explicit Request(Work work, engine::Job::Kind kind = engine::Job::Kind::Compute)
      : answer_(std::make_shared<Answer>(engine::Failure{"the request was interrupted"})),
        job_(
            [answer = answer_, work](std::stop_token stop) {
              detail::answering = true;
              *answer = work(std::move(stop));
            },
            kind) {}

  bool Done() const { return job_.Done(); }
  /// Asks the work to end early. It is done when it has.
  void Abort() { job_.RequestStop(); }

  /// Waits for at most that much game time, and says whether the answer came. It always takes a
  /// step, so that the game runs the same however fast a thread is.
  engine::Async<bool> Within(float seconds) const {
    const double deadline = engine::Time::Exact() + seconds;
    do {
      co_await engine::NextFrame();
    } while (!Done() && engine::Time::Exact() < deadline);
    co_return Done();
  }
  engine::Async<bool> Wait() const { return Within(std::numeric_limits<float>::infinity()); }

  /// Only once it is done.
  engine::Result<T>& Outcome() const { return *answer_; }

 private:
  using Answer = engine::Result<T>;

  std::shared_ptr<Answer> answer_;
  engine::Job job_;
};

}  // namespace platform
