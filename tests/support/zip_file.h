#pragma once

#include <string>

namespace support {

/// The bytes of a zip archive with one entry.
std::string Zipped(const std::string& name, const std::string& bytes);

}  // namespace support
