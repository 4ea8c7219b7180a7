/*
 * Finds MP3 files by walking a folder tree and keeps the sorted list until the next Refresh. Songs
 * walks only when there is no list yet; an empty one counts as a list.
 */
#include "platform/music/music_folder.h"

#include <unistd.h>

#include "engine/base/strings.h"

namespace platform {

using namespace engine;

bool MusicFolder::Permitted() const {
  std::error_code ignored;
  return is_directory(folder_, ignored) && access(folder_.c_str(), R_OK | X_OK) == 0;
}

void MusicFolder::Refresh() {
  using Walk = std::filesystem::recursive_directory_iterator;
  songs_.emplace();
  std::error_code error;
  // An error ends the walk and keeps what was found; a missing folder gives an empty list.
  for (Walk entry(folder_, std::filesystem::directory_options::skip_permission_denied, error);
       !error && entry != Walk(); entry.increment(error)) {
    const Path& path = entry->path();
    if (path.filename().string().starts_with('.')) {
      // Keeps the walk out of a hidden folder.
      entry.disable_recursion_pending();
    } else if (ToLower(path.extension().string()) == ".mp3" && FileExists(path)) {
      songs_->push_back(path);
    }
  }
  std::ranges::sort(*songs_);
}

const std::vector<Path>& MusicFolder::Songs() {
  if (!songs_) Refresh();
  return *songs_;
}

}  // namespace platform
