// KTRResourceManager: the stages' time-point files.

#include "game/data/ktr_resource_manager.h"
#include "game/data/network_failure.h"
#include "game/stage/stage_load_with_text.h"
#include "platform/services.h"

namespace game {
namespace {

// The longest wait for one stage file; after it ReadStageFile gives a failure.
constexpr float kDownloadSeconds = 15;

Result<std::string> ReadText(const Path& path) {
  const Result<std::string> bytes = ReadFile(path);
  return bytes ? std::string(WithoutByteOrderMark(*bytes)) : bytes;
}

std::string AsAscii(std::string_view bytes) {
  std::string text(WithoutByteOrderMark(bytes));
  // The parameter must be unsigned: as a signed char, a byte above 127 would be negative and slip
  // through.
  std::ranges::replace_if(text, [](unsigned char c) { return c > 127; }, '?');
  return text;
}

/// The parser reads what is no number as 0, so even a web page gives it points, all at one time.
bool Playable(const std::string& name, const std::string& text) {
  const auto file = StageLoadWithText::LoadTimePointConfig(name, text, LoadType::Line);
  // Times of 0, 0, 0 fail, since 0 is not less than 0, and so does a file with a single point.
  return file && file->points.front().time < file->points.back().time;
}

}  // namespace

// Looks only in the download folder, so a packaged file that ReadStageFile would find still gives
// false.
bool KTRResourceManager::HasStageLoadFile(const std::string& assetName) {
  return IsPlainFileName(assetName) && FileExists(stagePath() / assetName);
}

void KTRResourceManager::LoadStageLoadFileAsyn(const std::string& assetName,
                                               TextCallback loadSuccess, TextCallback loadFail,
                                               bool diy) {
  Log::Info("LoadStageLoadFileAsyn:{}", assetName);
  StartTask(TaskLoadStageFile(assetName, std::move(loadSuccess), std::move(loadFail), diy));
}

Task KTRResourceManager::TaskLoadStageFile(std::string assetName, TextCallback loadSuccess,
                                           TextCallback loadFail, bool diy) {
  const Result<std::string> text = co_await ReadStageFile(assetName, diy);
  // The log gets the real reason, while loadFail gets the general text for the player.
  if (!text) Log::Warning("The stage file {} did not load: {}", assetName, text.Reason());
  if (text && loadSuccess) loadSuccess(*text);
  if (!text && loadFail) loadFail(NetworkFailureText());
}

Async<Result<std::string>> KTRResourceManager::ReadStageFile(std::string assetName, bool diy) {
  if (!IsPlainFileName(assetName)) co_return Failure{"not a file name"};
  const Path local = (diy ? diyStagePath() : stagePath()) / assetName;
  // A DIY file has no other source. A saved file that exists but cannot be read also ends here,
  // without a try at the package or the cloud.
  if (diy || FileExists(local)) co_return ReadText(local);
  if (const auto packaged = ReadText(Assets::Folder() / "stage" / assetName)) co_return packaged;

  if (!CloudReachable()) co_return Failure{"the cloud is out of reach"};
  const auto download = storageReference->Bytes("Resources/stage/" + assetName, maxAllowedSize);
  if (!co_await download.Within(kDownloadSeconds)) co_return Failure{"timed out"};
  if (!download.Outcome()) co_return download.Outcome();

  // The checked and returned text is reduced to ASCII, while the file written below keeps the
  // downloaded bytes.
  const std::string text = AsAscii(*download.Outcome());
  // A saved file is trusted for good, so whatever else a server might answer is not saved.
  if (Playable(assetName, text)) {
    const Result<> saved = WriteFile(local, *download.Outcome());
    if (!saved) Log::Warning("A stage file was not saved: {}", saved.Reason());
  }
  // The text is returned even when it was not playable or not saved; with no saved copy, the next
  // request downloads it again.
  co_return text;
}

void KTRResourceManager::TestLoadStageLoadFileAsyn(std::vector<std::string> assetList) {
  StartTask(TaskTestStageFiles(std::move(assetList)));
}

Task KTRResourceManager::TaskTestStageFiles(std::vector<std::string> assetList) {
  for (const std::string& name : assetList) {
    // Reads as a normal load does, so a playable file that comes from the cloud is also saved.
    const Result<std::string> text = co_await ReadStageFile(name, false);
    if (!text) {
      Log::Error("StageLoadFile {} does not load: {}", name, text.Reason());
    } else if (!Playable(name, *text)) {
      Log::Error("StageLoadFile {} does not parse", name);
    } else {
      Log::Warning("StageLoadFile {} is sound", name);
    }
  }
}

}  // namespace game
