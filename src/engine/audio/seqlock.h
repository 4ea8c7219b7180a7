#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

/// The latest of a small value that one thread writes and any other reads, where the writer must
/// never wait. A write bumps the sequence to odd, then back to even; a reader that saw it change
/// while it copied reads again. The words themselves are atomics, so that no read is a race.
template <class T>
class Seqlock {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(uint64_t) == 0);
  using Words = std::array<uint64_t, sizeof(T) / sizeof(uint64_t)>;

 public:
  void Store(const T& value) {
    const uint64_t sequence = sequence_.load(std::memory_order_relaxed);
    sequence_.store(sequence + 1, std::memory_order_relaxed);
    const auto words = std::bit_cast<Words>(value);
    // Each word's release keeps the odd sequence ahead of it.
    for (size_t i = 0; i < words.size(); ++i) words_[i].store(words[i], std::memory_order_release);
    sequence_.store(sequence + 2, std::memory_order_release);
  }

  /// None before the first `Store`.
  std::optional<T> Load() const {
    for (;;) {
      const uint64_t before = sequence_.load(std::memory_order_acquire);
      if (before == 0) return std::nullopt;
      Words words;
      for (size_t i = 0; i < words.size(); ++i)
        words[i] = words_[i].load(std::memory_order_acquire);
      if (before % 2 == 0 && sequence_.load(std::memory_order_relaxed) == before) {
        return std::bit_cast<T>(words);
      }
    }
  }

 private:
  std::atomic<uint64_t> sequence_ = 0;
  std::array<std::atomic<uint64_t>, std::tuple_size_v<Words>> words_{};
};

}  // namespace engine
