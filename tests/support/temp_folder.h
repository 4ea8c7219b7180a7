#pragma once

#include "engine/base/files.h"

namespace support {

/// A new, empty folder that goes away with this.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const engine::Path& Path() const { return path_; }
  engine::Path operator/(const engine::Path& name) const { return path_ / name; }

 private:
  engine::Path path_;
};

}  // namespace support
