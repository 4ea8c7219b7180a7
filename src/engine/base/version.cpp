/*
 * Turns the version constant into a string that the caller owns.
 */
#include "engine/base/version.h"

namespace engine {

std::string AppVersion() { return ORVANTA_VERSION; }

}  // namespace engine
