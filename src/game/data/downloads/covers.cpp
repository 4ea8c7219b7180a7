// KTRResourceManager: the stages' covers, one at a time.

#include "game/core/facade.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "platform/cloud/archive.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Request;

constexpr float kDownloadSeconds = 10;

/// The bytes of the picture that an archive holds under that name.
Result<std::string> PictureIn(const Result<std::string>& archive, const std::string& name) {
  if (!archive) return archive;
  auto assets = platform::UnpackArchive(*archive);
  if (!assets) return Failure{assets.Reason()};
  for (platform::Asset& asset : *assets) {
    // The match is exact, case included: for the name "spr_Stage_7" only an asset called
    // "spr_Stage_7.png" will do.
    if (asset.name == name + ".png") return std::move(asset.bytes);
  }
  return Failure{"the archive lacks " + name};
}

/// A cover that cannot be saved is shown all the same.
Result<std::string> SaveAndOpen(const Path& path, const std::optional<std::string>& downloaded,
                                const std::string& name) {
  // Nothing downloaded means that the file was on disk already, so it is read from there.
  if (!downloaded) return PictureIn(ReadFile(path), name);
  if (const Result<> saved = WriteFile(path, *downloaded); !saved) {
    Log::Warning("A cover was not saved: {}", saved.Reason());
  }
  return PictureIn(*downloaded, name);
}

void WarnVerbose(std::string_view what) {
  if (Facade::LogEnabled()) Log::Warning("[ResourceManager]TaskLoadStageImage {}", what);
}

}  // namespace

// Queues a stage unless it is waiting or loading already. The front ID is the one being loaded, so
// an urgent one goes second: 9 added to 4, 5, 6 gives 4, 9, 5, 6, but added to 4, 5 it goes last.
// A queue of one after the insert means that no loop is running, and one is started.
void KTRResourceManager::LoadStageImage(int stageID) {
  std::vector<int>& queue = stageImageLoadList;
  if (std::ranges::count(queue, stageID) > 0) return;
  // The latest request is for what the player is looking at now.
  queue.insert(queue.size() > 2 ? queue.begin() + 1 : queue.end(), stageID);
  if (queue.size() == 1) StartTask(TaskLoadStageImages());
}

Task KTRResourceManager::TaskLoadStageImages() {
  while (true) {
    const int id = stageImageLoadList.front();
    const SpriteRef cover = co_await TaskLoadStageImage(id);
    // The stage is looked up again because the configuration may have changed during the wait.
    if (cover && stageConifg->HasStageID(id)) {
      stageConifg->Item(id)->stageimage = cover;
      Guarded([id] { EventHandler::ExecuteEvent(EventConst::OnStageImageLoaded, id); });
    }
    // Removed only now, since an ID in the queue is what keeps LoadStageImage from starting a
    // second loop. The front is still this ID, because new ones are inserted behind it.
    stageImageLoadList.erase(stageImageLoadList.begin());
    if (stageImageLoadList.empty()) co_return;
    co_await OutsideStage();
  }
}

// Opens the cover from disk, or downloads it first when there is no file. Any failure gives null,
// and the caller then leaves the stage's image alone.
Async<SpriteRef> KTRResourceManager::TaskLoadStageImage(int stageID) {
  if (!stageConifg || !stageConifg->HasStageID(stageID)) co_return nullptr;
  // The two names differ in case: for stage 7 the archive is "spr_stage_7" and the picture inside
  // it "spr_Stage_7.png".
  const std::string file = fmt::format("spr_stage_{}", stageID);
  const std::string name = fmt::format("spr_Stage_{}", stageID);
  const Path path = imagePath() / file;

  std::optional<std::string> downloaded;
  if (!FileExists(path)) {
    if (!CloudReachable()) co_return nullptr;
    const auto download = storageReference->Bytes("Resources/img/" + file, maxAllowedSize);
    co_await download.Within(kDownloadSeconds);
    co_await OutsideStage();
    // Done is asked after the second wait, so a download that missed the ten seconds but ended
    // meanwhile still counts. It is tested first because an unfinished request has no outcome to
    // read.
    if (!download.Done() || !download.Outcome()) {
      WarnVerbose(download.Done() ? download.Outcome().Reason() : "Downlad TimeOut");
      co_return nullptr;
    }
    downloaded = std::move(*download.Outcome());
  }

  co_await OutsideStage();
  // Decoded here, so that the list that shows it has nothing to decode while it scrolls.
  const Request<SpriteRef> decode([=](std::stop_token) -> Result<SpriteRef> {
    auto png = SaveAndOpen(path, downloaded, name);
    if (!png) return Failure{png.Reason()};
    return Sprite::Decoded(name, *std::move(png));
  });
  co_await decode.Wait();
  co_await OutsideStage();
  const SpriteRef cover = decode.Outcome() ? *decode.Outcome() : nullptr;
  if (!cover) {
    WarnVerbose(file + " does not open");
    // Without this, FileExists would find the broken file on every later request, and it would
    // never be downloaded again.
    DeleteFile(path);
  }
  co_return cover;
}

}  // namespace game
