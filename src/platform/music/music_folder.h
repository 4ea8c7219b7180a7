#pragma once

#include <optional>

#include "platform/music/music_library.h"

namespace platform {

/// The MP3 files in a folder and below it, hidden ones apart.
class MusicFolder final : public MusicLibrary {
 public:
  explicit MusicFolder(engine::Path folder) : folder_(std::move(folder)) {}

  bool Permitted() const override;
  void Refresh() override;
  const std::vector<engine::Path>& Songs() override;
  const engine::Path& Folder() const override { return folder_; }

 private:
  engine::Path folder_;
  std::optional<std::vector<engine::Path>> songs_;
};

}  // namespace platform
