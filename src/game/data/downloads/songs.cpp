// KTRResourceManager: songs, and those who wait for them.

#include "game/core/facade.h"
#include "game/data/downloads/song_download.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/network_failure.h"
#include "game/data/stage_config.h"
#include "game/localization/simple_localization.h"
#include "game/services/cloud_services_setup.h"
#include "game/services/push_event_button.h"
#include "platform/cloud/archive.h"
#include "platform/services.h"

namespace game {
namespace {

// TaskLoadClipAsyn waits this long after a successful download; a song found in memory or on disk
// ends its task before the wait.
constexpr float kSecondsBetweenPreloads = 3;

/// Takes a copy of the group, since a callback may make or remove requests.
void Tell(LoadActionGroup group, const std::function<void(const LoadAction&)>& tell) {
  for (const auto& [mode, action] : group.loadActionDict) Guarded([&] { tell(action); });
}

}  // namespace

AudioClipRef KTRResourceManager::GetClip(const std::string& clipName, bool diy) const {
  return clipAsset.GetClip(clipName, diy);
}

void KTRResourceManager::AddClipToAssets(const std::string& name, AudioClipRef clip, bool diy) {
  clipAsset.AddClip(name, std::move(clip), diy);
}

// The name is tested before the path is built, so a name that is not a plain file name is never
// joined to the clip folder and counts as not local.
bool KTRResourceManager::HasLocalClipAsset(const std::string& assetName) {
  return IsPlainFileName(assetName) && FileExists(clipPath() / assetName);
}

// The first stage with this song wins when several share it. Needs stageConifg to be set. The -1
// for a song of no stage goes into the push events as it is.
int KTRResourceManager::GetClipStageIDByClipAssetName(const std::string& assetName) const {
  for (const Handle<Stage>& stage : stageConifg->stageList) {
    if (stage->clipName == assetName) return stage->id;
  }
  return -1;
}

void KTRResourceManager::LoadClipResAsyn(const std::string& assetName,
                                         LoadAction::Progress progressAction,
                                         LoadAction::Finish finishAction,
                                         LoadAction::Failed failedAction, LoadActionMode mode,
                                         const std::string& clipRequsetTrigger, bool diy) {
  // The name alone is the key, and `first` is true only when no load of it is under way. If
  // StageLoad asks for a song that is already being preloaded under None, it joins that group, no
  // second task starts, and its trigger and `diy` go unused.
  const auto [group, first] = loadActionGroupDict.try_emplace(assetName);
  // Makes an entry even when all three callbacks are empty, as they are from PreLoadClip; the
  // group itself is what marks the song as loading.
  LoadAction& action = group->second.loadActionDict[mode];
  if (progressAction) action.progressEvent = std::move(progressAction);
  if (finishAction) action.finishEvent = std::move(finishAction);
  if (failedAction) action.failedEvent = std::move(failedAction);
  if (first) StartTask(TaskLoadClipAsyn(assetName, clipRequsetTrigger, diy));
}

// Turns the callbacks into events that carry `id`. A second relay for the same song and mode
// replaces the first one's callbacks, so only the newer id then gets events.
void KTRResourceManager::RelayClipLoad(int id, const std::string& assetName, LoadActionMode mode,
                                       const std::string& trigger) {
  LoadClipResAsyn(
      assetName,
      [id](float progress) {
        EventHandler::ExecuteEvent(EventConst::UpdateClipLoadProgress, id, progress);
      },
      [id] { EventHandler::ExecuteEvent(EventConst::OnLoadClipTaskSuccess, id); },
      [id](const std::string& message) {
        EventHandler::ExecuteEvent(EventConst::OnLoadClipTaskFailed, id, message);
      },
      mode, trigger);
}

// Gives a copy and leaves the group in place, unlike Release, so the load still counts as running.
// An unknown name gives an empty group, and nobody is told.
LoadActionGroup KTRResourceManager::Listeners(const std::string& assetName) const {
  const auto group = loadActionGroupDict.find(assetName);
  return group == loadActionGroupDict.end() ? LoadActionGroup() : group->second;
}

// Tells the listeners without ending the load: the group and loadCount stay as they are.
void KTRResourceManager::CallLoadFinishAction(const std::string& assetName) {
  Tell(Listeners(assetName), &LoadAction::CallFinishEvent);
}

void KTRResourceManager::CallLoadFailedAction(const std::string& assetName,
                                              const std::string& msg) {
  Tell(Listeners(assetName), [msg](const LoadAction& action) { action.CallFailedEvent(msg); });
}

// FetchClip passes the download's fraction on through here. TaskLoadClipAsyn reports no progress
// for a song from memory or disk.
void KTRResourceManager::CallLoadProgressAction(const std::string& assetName, float progress) {
  Tell(Listeners(assetName), [=](const LoadAction& action) { action.CallProgressEvent(progress); });
}

void KTRResourceManager::RemoveLoadAction(const std::string& assetName, LoadActionMode mode) {
  const auto group = loadActionGroupDict.find(assetName);
  // Only the mode's entry goes. The group stays even when empty, because Release needs to find it
  // and a new request must not start a second task for the same song.
  if (group != loadActionGroupDict.end()) group->second.loadActionDict.erase(mode);
}

// The group goes before anyone is told, so that a request made by a callback starts a new load.
LoadActionGroup KTRResourceManager::Release(const std::string& assetName) {
  // Undoes the increment at the start of TaskLoadClipAsyn, so each path through that task must
  // come here exactly once, by FinishClipLoad or FailClipLoad.
  --loadCount;
  // The group must exist: extract gives an empty node for an unknown name, and mapped() may not be
  // called on that.
  return std::move(loadActionGroupDict.extract(assetName).mapped());
}

// The clip is stored before the listeners hear of it, so a finish callback can fetch it with
// GetClip.
void KTRResourceManager::FinishClipLoad(const std::string& assetName, AudioClipRef clip, bool diy) {
  clipAsset.AddClip(assetName, std::move(clip), diy);
  Tell(Release(assetName), &LoadAction::CallFinishEvent);
}

void KTRResourceManager::FailClipLoad(const std::string& assetName, const std::string& message) {
  Tell(Release(assetName), [&](const LoadAction& action) { action.CallFailedEvent(message); });
}

// Looks in memory, then on disk, then in the cloud. The strings are taken by value because the
// task outlives the call that started it.
Task KTRResourceManager::TaskLoadClipAsyn(std::string assetName, std::string clipRequsetTrigger,
                                          bool diy) {
  ++loadCount;
  // No callback runs inside the request that gave it.
  co_await NextFrame();
  if (const AudioClipRef held = GetClip(assetName, diy)) {
    co_return FinishClipLoad(assetName, held, diy);
  }

  // A DIY song is read from its own path and never downloaded, so a failed read ends its load
  // here.
  if (diy || HasLocalClipAsset(assetName)) {
    const Path path = diy ? Path(assetName) : clipPath() / assetName;
    const Result<AudioClipRef> clip = co_await ReadSong(path, !diy);
    if (clip) co_return FinishClipLoad(assetName, *clip, diy);
    if (diy) {
      co_return FailClipLoad(assetName, SimpleLocalization::GetTextFixArabic("mp3Originaldel"));
    }
    // The saved copy could not be read. Once it is gone, HasLocalClipAsset no longer finds it, and
    // the download below fetches the song anew. DIY songs have returned by now, so a player's own
    // file is not deleted here.
    DeleteFile(path);
  }

  // The listeners have been told by now, whatever the result. After a failure this task does not
  // go on to the next preload.
  if (!co_await TaskDownloadClip(assetName, clipRequsetTrigger)) co_return;
  co_await WaitSeconds(kSecondsBetweenPreloads);
  co_await OutsideStage();
  co_await NextFrame();
  // Checked after the waits, since another request may have begun a load in the meantime; that
  // load's task then carries the preloading on if it downloads.
  if (loadActionGroupDict.empty()) PreLoadClip();
}

// The reasons given here go to the failure event; the player sees the general network text
// instead.
Async<Result<AudioClipRef>> KTRResourceManager::FetchClip(std::string assetName) {
  if (!storageReference) co_return Failure{CloudServicesSetup::kFailedText};
  if (!CloudReachable()) co_return Failure{"没网"};
  // The name comes from a downloaded table, and is about to become a path.
  if (!IsPlainFileName(assetName)) co_return Failure{"the song's name is not a file name"};

  const Path path = clipPath() / assetName;
  const Result<> downloaded = co_await DownloadSong(
      *storageReference, assetName, path,
      [=, this](float fraction) { CallLoadProgressAction(assetName, fraction); });
  if (!downloaded) co_return Failure{downloaded.Reason()};
  const Result<AudioClipRef> clip = co_await ReadSong(path, true);
  // Replaces the reader's reason with one fixed text, which sets a song that arrived but did not
  // open apart from a failed download.
  co_return clip ? clip : Failure{"取到url但解压失败"};
}

Async<bool> KTRResourceManager::TaskDownloadClip(std::string assetName,
                                                 std::string clipRequsetTrigger) {
  const float started = Time::Now();
  const int stageID = GetClipStageIDByClipAssetName(assetName);
  PushEventButton::PushEventClipRequest(stageID, clipRequsetTrigger);
  const Result<AudioClipRef> clip = co_await FetchClip(assetName);
  // Covers both the download and the reading of the song, cut to whole seconds: 2.9 is reported as
  // 2.
  const int seconds = static_cast<int>(Time::Now() - started);
  if (!clip) {
    PushEventButton::PushEventClipRequsetFailed(stageID, clipRequsetTrigger, clip.Reason(),
                                                seconds);
    Guarded(ShowNetworkFailureToast);
    FailClipLoad(assetName, NetworkFailureText());
    co_return false;
  }
  FinishClipLoad(assetName, *clip, false);
  PushEventButton::PushEventClipRequsetSuccess(stageID, clipRequsetTrigger, seconds);
  co_return true;
}

// Starts at most one load per call; TaskLoadClipAsyn calls again after a successful download. With
// A on disk, B in memory and C in neither, one call takes all three off the list and loads C.
void KTRResourceManager::PreLoadClip() {
  const platform::Reachability reach = platform::Services::Current().network->Reach();
  if (!storageReference || reach != platform::Reachability::LocalArea) return;
  if (!loadActionGroupDict.empty()) {
    if (Facade::LogEnabled()) Log::Info("当前已经在载入了");
    return;
  }
  while (!preLoadStageList.empty()) {
    const Handle<Stage> stage = preLoadStageList.front();
    // Taken off before the checks, so that a skipped stage cannot hold up the loop. `stage` is a
    // copy and outlasts the erased element.
    preLoadStageList.erase(preLoadStageList.begin());
    // A stage can be gone by now: a deleted own song, or a table read again.
    if (!stage) continue;
    const std::string name = stage->clipName;
    if (HasLocalClipAsset(name) || GetClip(name)) continue;
    return LoadClipResAsyn(name, {}, {}, {}, LoadActionMode::None,
                           PushEventButton::ClipRequsetTrigger::OTHER);
  }
}

void KTRResourceManager::LoadClipTest() { StartTask(TaskTestClips()); }

Task KTRResourceManager::TaskTestClips() {
  if (!storageReference) {
    co_return Log::Warning("[LoadClipTestFailed] {}", CloudServicesSetup::kFailedText);
  }
  // Walks a copy of the list, because the loop waits for downloads and the stage table may be
  // replaced meanwhile.
  for (const Handle<Stage>& stage : std::vector(stageConifg->stageList)) {
    const std::string name = stage->clipName;
    const auto archive =
        storageReference->Bytes("Resources/clips/" + name, platform::kMostArchiveBytes);
    co_await archive.Wait();
    // The clip is only checked, and is not added to the clips in memory.
    const Result<AudioClipRef> clip = OpenSongArchive(name, archive.Outcome());
    if (!clip) Log::Warning("[LoadClipTestFailed] {}: {}", name, clip.Reason());
  }
}

}  // namespace game
