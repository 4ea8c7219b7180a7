/*
 * Downloads song archives and opens them as audio clips. DownloadSong asks for an address, waits
 * until no stage is loaded and hands over to Transfer, which looks at the request once per frame.
 * Entering a stage aborts the request, and afterwards a new handler continues from what the
 * temporary file holds. Reading is separate: ReadSong opens a file in a background request,
 * unpacking it through OpenSongArchive if it is an archive.
 */
#include "game/data/downloads/song_download.h"

#include "game/core/shortcuts.h"
#include "game/data/downloads/download_handler.h"
#include "platform/cloud/archive.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int kAddressAttempts = 3;
constexpr float kAddressSeconds = 3;
/// Of downloading: the time in a stage does not count.
constexpr float kDownloadSeconds = 60;
/// For a request to end and to let go of its file.
constexpr float kWindDownSeconds = 1.5f;

bool InStage() { return Game().stageSceneLoaded; }

// Only a timeout is tried again, so three attempts of 3 seconds take about 9 seconds at worst. A
// failure that the store reports ends the search at once.
Async<Result<std::string>> AskForAddress(platform::CloudFileStore& cloud, std::string path) {
  for (int attempt = 0; attempt < kAddressAttempts; ++attempt) {
    const auto address = cloud.DownloadAddress(path);
    if (!co_await address.Within(kAddressSeconds)) continue;
    if (!address.Outcome()) co_return Failure{"Faulted:" + address.Outcome().Reason()};
    co_return address.Outcome();
  }
  co_return Failure{"超时"};
}

Async<Result<>> Transfer(std::string address, Path target, LoadAction::Progress progress) {
  // The count runs on across restarts: 40 seconds spent before a stage leave 20 after it.
  for (float counted = 0;;) {
    const auto handler = std::make_shared<_DownloadHandler>(target);
    handler->RegisteProgressBack(progress);
    auto request =
        platform::Services::Current().network->Download(address, handler->DownedLength(), handler);
    bool done = false;
    do {
      co_await NextFrame();
      counted += Time::Delta();
      done = request.Done();
      // Called after Done is read, so on the last turn the callbacks still hear of everything that
      // arrived before the end.
      handler->Notify();
    } while (!done && !InStage() && counted <= kDownloadSeconds);

    request.Abort();
    co_await WaitSeconds(kWindDownSeconds);
    // The old request must have ended before the loop goes round, because the next handler
    // measures and reopens the same temporary file.
    co_await request.Wait();
    co_await WaitUntil([] { return !InStage(); });
    // The outcome is asked once more because the transfer may have completed while it was being
    // stopped. That counts as a success, even past the time limit.
    if (done || request.Outcome()) co_return request.Outcome();
    if (counted > kDownloadSeconds) co_return Failure{"下载超时"};
  }
}

}  // namespace

Result<AudioClipRef> OpenSongArchive(const std::string& name, const Result<std::string>& bytes) {
  if (!bytes) return Failure{bytes.Reason()};
  auto assets = platform::UnpackArchive(*bytes);
  if (!assets) return Failure{assets.Reason()};
  for (platform::Asset& asset : *assets) {
    // Assets that do not open as audio are skipped, so the archive may hold other files too. The
    // first that opens is the song.
    if (Result<AudioClipRef> clip = AudioClip::FromBytes(name, std::move(asset.bytes))) return clip;
  }
  return Failure{"the archive holds no song"};
}

Async<Result<AudioClipRef>> ReadSong(Path path, bool archive) {
  const platform::Request<AudioClipRef> song([=](std::stop_token) {
    return archive ? OpenSongArchive(path.filename(), ReadFile(path)) : AudioClip::FromFile(path);
  });
  co_await song.Wait();
  co_return song.Outcome();
}

Async<Result<>> DownloadSong(platform::CloudFileStore& cloud, std::string assetName, Path target,
                             LoadAction::Progress progress) {
  const Result<std::string> address = co_await AskForAddress(cloud, "Resources/clips/" + assetName);
  if (!address) co_return Failure{"拉url失败:" + address.Reason()};
  co_await WaitUntil([] { return !InStage(); });
  const Result<> transferred = co_await Transfer(*address, target, progress);
  // The prefix tells a failed transfer from a failed address in analytics.
  co_return transferred ? transferred : Failure{"取到url但:" + transferred.Reason()};
}

}  // namespace game
