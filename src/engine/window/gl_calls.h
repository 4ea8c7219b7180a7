#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Where a renderer's GL calls go: made at once on the thread that holds the context, or kept as
/// one frame's calls for another thread to make while this one works out the next frame. A kept
/// call holds copies of everything it sends, never a reference to what the next frame changes.
class GlCalls {
 public:
  using Calls = std::vector<std::function<void()>>;

  explicit GlCalls(bool kept) : kept_(kept) {}

  template <typename Call>
  void operator()(Call&& call) {
    if (kept_) {
      calls_.emplace_back(std::forward<Call>(call));
    } else {
      call();
    }
  }

  /// The calls kept since the last time, in order.
  Calls Take() { return std::exchange(calls_, {}); }

 private:
  bool kept_;
  Calls calls_;
};

}  // namespace engine
