#pragma once

#include <fstream>

#include "game/prelude.h"

#include "platform/cloud/network.h"

namespace game {

/// Receives a song archive into a ".temp" file, which an interrupted download leaves for the next
/// to continue, and gives the file its real name once it is whole. The file is written on the
/// download's thread; the callbacks are called by `Notify`.
class _DownloadHandler final : public platform::DownloadSink {
 public:
  explicit _DownloadHandler(Path filePath);

  void RegisteProgressBack(std::function<void(float fraction)> callback);
  void RegisteReceiveTotalLengthBack(std::function<void(int64_t bytes)> callback);
  void RegisteCompleteBack(std::function<void(const Path& target)> callback);
  /// Tells the callbacks what has happened since it was last called.
  void Notify();

  /// The size of the whole archive; 0 while it is not known.
  int64_t ContentLength() const { return _contentLength; }
  /// What the ".temp" file holds, from earlier downloads too.
  int64_t DownedLength() const { return _downedLength; }
  std::string FileName() const { return savePath.filename(); }
  std::string FileNameTemp() const { return FileName() + ".temp"; }
  Path DirectoryPath() const { return savePath.parent_path(); }

  Result<> ReceiveContentLength(int64_t offset, std::optional<int64_t> length) override;
  Result<> ReceiveData(std::string_view block) override;
  Result<> CompleteContent() override;
  void RangeRefused() override;

 private:
  Path TempPath() const { return DirectoryPath() / FileNameTemp(); }
  Result<> FileState() const;

  Path savePath;
  std::ofstream fs;
  std::atomic<int64_t> _contentLength = 0;
  std::atomic<int64_t> _downedLength = 0;
  std::atomic<bool> announced_ = false;
  std::atomic<bool> received_ = false;
  std::atomic<bool> completed_ = false;
  std::vector<std::function<void(int64_t)>> _eventTotalLength;
  std::vector<std::function<void(float)>> _eventProgress;
  std::vector<std::function<void(const Path&)>> _eventComplete;
};

}  // namespace game
