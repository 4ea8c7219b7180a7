#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace platform {

/// The most that an archive may take, packed or unpacked. A song is a few megabytes.
inline constexpr int64_t kMostArchiveBytes = 64 << 20;

/// A file of an archive. The name is only a label: nothing is ever unpacked to the disk.
struct Asset {
  std::string name;
  std::string bytes;
};

/// Every file of a zip archive, each checked against its checksum. Safe on any thread.
engine::Result<std::vector<Asset>> UnpackArchive(std::string_view archive);

}  // namespace platform
