#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// Blocks at least this large come straight from the system.
constexpr size_t kZeroedFromSystem = size_t{1} << 20;

/// Memory that reads as zeros without being written first. A large block's pages are only touched
/// as they are written: a fresh atlas page of 16 MB costs no time until pictures go into it.
template <class T>
class ZeroedAllocator {
 public:
  using value_type = T;

  ZeroedAllocator() = default;
  template <class U>
  explicit(false) ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) {}

  T* allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    void* memory = bytes >= kZeroedFromSystem ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                              : std::calloc(count, sizeof(T));
    if (memory == nullptr || memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }

  void deallocate(T* memory, size_t count) {
    if (count * sizeof(T) >= kZeroedFromSystem) {
      munmap(memory, count * sizeof(T));
    } else {
      std::free(memory);
    }
  }

  /// A value that is made without a value is left as the zeros that it already is.
  template <class U>
  void construct(U* /*at*/) noexcept {}
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }

  template <class U>
  bool operator==(const ZeroedAllocator<U>& /*other*/) const {
    return true;
  }
};

/// Hands large blocks back to the system a slice at a time: 16 MB at once takes milliseconds.
template <class T>
class GradualRelease {
 public:
  using Block = std::vector<T, ZeroedAllocator<T>>;

  void Add(Block block) { blocks_.push_back({std::move(block), 0}); }

  /// Gives back about that many bytes, or frees what is small at once.
  void Step(size_t bytes) {
    while (!blocks_.empty()) {
      auto& [block, released] = blocks_.front();
      const size_t size = block.capacity() * sizeof(T);
      if (size < kZeroedFromSystem || released >= size) {
        blocks_.erase(blocks_.begin());
        continue;
      }
      const size_t slice = std::min(bytes, size - released);
      madvise(reinterpret_cast<char*>(block.data()) + released, slice, MADV_DONTNEED);
      released += slice;
      return;
    }
  }

 private:
  std::vector<std::pair<Block, size_t>> blocks_;
};

}  // namespace engine
