#pragma once

#include "game/prelude.h"

#include "platform/sdk/sdk.h"

namespace game {

/// Writes each error that is logged to a file named after its second, for reading later.
class ExceptionHandler final : public Component {
 public:
  /// An error in every frame must not fill the disk.
  static constexpr size_t kMostFiles = 100;
  static constexpr uintmax_t kMostFileBytes = 64 << 10;

  static Path Folder();

  /// Safe on any thread.
  static void Handler(const Path& folder, const std::string& logString,
                      const std::string& stackTrace, platform::LogType type);
  void OnDestory();

  Path LogPath;

 private:
  void OnStart() override;
};

}  // namespace game
