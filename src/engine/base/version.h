#pragma once

#include <string>

namespace engine {

/// The program's version, such as "1.0.0".
std::string AppVersion();

}  // namespace engine
