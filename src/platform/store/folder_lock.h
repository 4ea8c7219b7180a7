#pragma once

#include <memory>

#include "engine/base/files.h"

namespace platform {

/// Keeps a second copy of the game out of a folder. It ends with the process, however that ends.
class FolderLock {
 public:
  /// Makes the folder when it is missing.
  static engine::Result<std::unique_ptr<FolderLock>> Take(const engine::Path& folder);

  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace platform
