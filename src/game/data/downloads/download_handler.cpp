/*
 * Collects a download in a temporary file and renames it once it is complete. A transfer calls
 * ReceiveContentLength, then ReceiveData for each block, then CompleteContent, and each of them
 * can return a failure. They leave their news in atomic counters and flags, which Notify turns
 * into callbacks on its caller's thread. The callback lists have no lock, so registering belongs
 * on that same thread.
 */
#include "game/data/downloads/download_handler.h"

#include "game/core/preferences.h"
#include "platform/cloud/archive.h"

namespace game {

_DownloadHandler::_DownloadHandler(Path filePath) : savePath(std::move(filePath)) {
  if (Preferences::LogEnabled()) Log::Info("[DownloadHandler] Open:{}", FileName());
  std::error_code missing;
  const auto size = file_size(TempPath(), missing);
  // The next download continues from this length. With no file it stays 0, which means a start
  // from the beginning.
  if (!missing) _downedLength = size;
}

void _DownloadHandler::RegisteProgressBack(std::function<void(float)> callback) {
  if (callback) _eventProgress.push_back(std::move(callback));
}

void _DownloadHandler::RegisteReceiveTotalLengthBack(std::function<void(int64_t)> callback) {
  if (callback) _eventTotalLength.push_back(std::move(callback));
}

void _DownloadHandler::RegisteCompleteBack(std::function<void(const Path&)> callback) {
  if (callback) _eventComplete.push_back(std::move(callback));
}

void _DownloadHandler::Notify() {
  // Each flag is cleared before its callbacks run, so news that arrives meanwhile is kept for the
  // next call. Several blocks between two calls give one progress callback.
  if (announced_.exchange(false)) {
    for (const auto& callback : _eventTotalLength) callback(_contentLength);
  }
  if (received_.exchange(false)) {
    const float fraction = InverseLerp(0, ContentLength(), DownedLength());
    for (const auto& callback : _eventProgress) callback(fraction);
  }
  if (completed_.exchange(false)) {
    for (const auto& callback : _eventComplete) callback(savePath);
  }
}

Result<> _DownloadHandler::ReceiveContentLength(int64_t offset, std::optional<int64_t> length) {
  // The subtraction avoids the overflow that adding a huge length to the offset could cause. An
  // absent length passes, and ReceiveData then enforces the limit block by block.
  if (length > platform::kMostArchiveBytes - offset) return Failure{"the archive is too large"};
  fs.open(TempPath(), std::ios::binary | (offset == 0 ? std::ios::trunc : std::ios::app));
  _downedLength = offset;
  // The length covers only what is still to come: offset 300 and length 700 make a whole of 1000.
  _contentLength = length ? offset + *length : 0;
  announced_ = true;
  return FileState();
}

Result<> _DownloadHandler::ReceiveData(std::string_view block) {
  if (block.empty()) {
    Log::Info("没有获取到数据缓存！");
    return Failure{"no data"};
  }
  if (_downedLength + std::ssize(block) > platform::kMostArchiveBytes) {
    return Failure{"the archive is too large"};
  }
  // Flushing each block brings a write error to light in FileState below.
  fs << block << std::flush;
  _downedLength += std::ssize(block);
  received_ = true;
  return FileState();
}

Result<> _DownloadHandler::CompleteContent() {
  fs.close();
  if (!fs) return FileState();
  if (_contentLength != 0 && _downedLength != _contentLength) {
    return Failure{fmt::format("{} of {} bytes arrived", DownedLength(), ContentLength())};
  }
  std::error_code error;
  // Comes after the close and the length check, so a download known to be short does not get the
  // real name.
  rename(TempPath(), savePath, error);
  if (error) {
    Log::Info("生成文件失败=>下载的文件不存在！");
    return Failure{error.message()};
  }
  completed_ = true;
  return {};
}

// The next handler for this target finds no file and starts from 0.
void _DownloadHandler::RangeRefused() { DeleteFile(TempPath()); }

Result<> _DownloadHandler::FileState() const {
  return fs ? Result<>() : Failure{"cannot write " + FileNameTemp()};
}

}  // namespace game
