#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/base/handle.h"

namespace engine {

template <class T>
struct AsyncOutcome {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
};

template <>
struct AsyncOutcome<void> {
  void return_void() {}
};

/// A coroutine that gives a `T`. It runs when it is awaited or handed to `Component::StartTask`.
/// Take its arguments by value, and never write one as a lambda with captures: both would dangle.
template <class T = void>
class [[nodiscard]] Async {
 public:
  struct promise_type : AsyncOutcome<T> {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Async get_return_object() {
      return Async(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Async(Async&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Async() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  T await_resume() {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*coroutine_.promise().value);
  }

  std::coroutine_handle<> Coroutine() const { return coroutine_; }

 private:
  explicit Async(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

using Task = Async<>;

/// `co_await NextFrame();` goes on in the next step.
struct NextFrame : std::suspend_always {
  void await_suspend(std::coroutine_handle<> waiting) const;
};

/// Goes on after this step's late updates.
struct EndOfFrame : std::suspend_always {
  void await_suspend(std::coroutine_handle<> waiting) const;
};

/// Waits for at least one step, and until the time has passed.
struct WaitSeconds : std::suspend_always {
  explicit WaitSeconds(float seconds) : seconds(seconds) {}
  void await_suspend(std::coroutine_handle<> waiting) const;

  float seconds;
};

/// Asks now and then once a step; does not wait when the condition already holds.
struct WaitUntil : std::suspend_always {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> waiting) const;

  std::function<bool()> condition;
};

struct RunningTask;

/// Refers to a started task or a delayed call. Dropping it stops nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Handle<RunningTask> task) : task_(task) {}

  bool Running() const { return static_cast<bool>(task_); }
  explicit operator bool() const { return Running(); }
  /// A task that stops itself runs on to its next wait.
  void Stop();

 private:
  Handle<RunningTask> task_;
};

}  // namespace engine
