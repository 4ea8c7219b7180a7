#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has allocated memory through `operator new`.
int64_t Allocations();

}  // namespace bench
