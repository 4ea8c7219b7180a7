#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

/// A fixed-size queue between one thread that pushes and one that pops, neither of which ever
/// waits for the other. Items are moved in and out, so a slot that has been read holds only what
/// is left of a moved-from item, and overwriting it frees nothing. Either end may pass to another
/// thread, as long as something else orders the two threads, such as a lock they both take.
template <class T, size_t kCapacity>
class RingBuffer {
 public:
  /// False, and `item` untouched, when the ring is full.
  bool Push(T&& item) {
    const size_t written = written_.load(std::memory_order_relaxed);
    if (written - read_.load(std::memory_order_acquire) == kCapacity) return false;
    items_[written % kCapacity] = std::move(item);
    written_.store(written + 1, std::memory_order_release);
    return true;
  }

  /// How many more would fit. The pushing thread's; the popping one only ever makes it larger.
  size_t Room() const {
    return kCapacity -
           (written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
  }

  /// The oldest item, or null when there is none. It stays in the ring until `Pop`.
  T* Front() {
    const size_t read = read_.load(std::memory_order_relaxed);
    if (read == written_.load(std::memory_order_acquire)) return nullptr;
    return &items_[read % kCapacity];
  }

  void Pop() { read_.store(read_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

 private:
  std::array<T, kCapacity> items_{};
  // Apart, so that the two threads do not pass one cache line to and fro.
  alignas(64) std::atomic<size_t> written_ = 0;
  alignas(64) std::atomic<size_t> read_ = 0;
};

}  // namespace engine
