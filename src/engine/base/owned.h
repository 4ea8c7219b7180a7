#pragma once

#include <memory>

namespace engine {

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};

/// Owns a C library's handle: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace engine
