/*
 * Reads the standard library's steady clock and returns it as fractional seconds.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine {

double SteadyClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
