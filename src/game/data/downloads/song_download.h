#pragma once

#include "game/prelude.h"

#include "game/data/load_action.h"
#include "platform/cloud/cloud_backend.h"

namespace game {

/// The song in an archive's bytes. Safe on any thread.
Result<AudioClipRef> OpenSongArchive(const std::string& name, const Result<std::string>& bytes);

/// Reads an archive, or a plain sound file, on another thread.
Async<Result<AudioClipRef>> ReadSong(Path path, bool archive);

/// Downloads a song archive to `target`, standing still while a stage is played. A failure's reason
/// is the text for analytics.
Async<Result<>> DownloadSong(platform::CloudFileStore& cloud, std::string assetName, Path target,
                             LoadAction::Progress progress);

}  // namespace game
