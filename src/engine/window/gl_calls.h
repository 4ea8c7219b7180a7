#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Where a renderer's GL calls go: made at once on the thread that holds the context, or deferred
/// as one frame's calls for another thread to make while this one works out the next frame. A
/// deferred call holds copies of everything it sends, never a reference to what the next frame
/// changes.
class GlCalls {
 public:
  using Calls = std::vector<std::function<void()>>;

  explicit GlCalls(bool deferred) : deferred_(deferred) {}

  template <typename Call>
  void operator()(Call&& call) {
    if (deferred_) {
      calls_.emplace_back(std::forward<Call>(call));
    } else {
      call();
    }
  }

  /// The calls deferred since the last time, in order.
  Calls Take() { return std::exchange(calls_, {}); }

 private:
  bool deferred_;
  Calls calls_;
};

}  // namespace engine
