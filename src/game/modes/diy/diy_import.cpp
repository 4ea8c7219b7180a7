// From a chosen song to the chooser of its new stage.

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/modes/diy/diy_stage_file.h"
#include "game/modes/diy/example_controller.h"
#include "game/modes/diy/load_diy_stage_panel.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/services/push_event_button.h"
#include "game/services/toast.h"
#include "platform/music/mp3.h"
#include "platform/request.h"

namespace game {
namespace {

/// No song fits in a file of this size.
constexpr size_t kTooFewBytes = 102'400;

// Each check ends the import with its own reason. The bytes are checked before they are moved into
// the clip, and a file of exactly 102,400 bytes still counts as too small.
Result<AudioClipRef> ReadOwnSong(const Path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.Reason()};
  if (bytes->size() <= kTooFewBytes) return Failure{"the file is too small"};
  if (const Result<> whole = platform::CheckMp3(*bytes); !whole) return Failure{whole.Reason()};
  return AudioClip::FromBytes(SongName(path), *std::move(bytes));
}

/// Lets the loading panel's back button stop the generator, for as long as this is kept.
class StopListener : public Tracked {
 public:
  StopListener() {
    EventHandler::RegisterEvent(EventConst::StopImportMusic, *this,
                                [] { Game().StopCreatePoint(); });
  }
};

}  // namespace

void DIYFlow::DIYLoadLocalClip(const std::string& mp3File) {
  // The generator runs as a task of its own under mCreatePointTask, so it is stopped here
  // separately from the import task that waits for it.
  if (Importing()) StopCreatePoint();
  importTask_.Stop();
  LoadDIYStagePanelEnable(true);
  importTask_ = Game().StartTask(DIYClip(mp3File));
}

// Gets the clip from the resource manager or reads it from the file, then starts the generator and
// waits until it is done. The generator hands its stage file to OnStageGenerated.
Task DIYFlow::DIYClip(std::string fileNameDir) {
  Facade& facade = Game();
  LoadDIYStagePanel::Instance()->Show(LoadingType::DIYIMPORT);
  AudioClipRef clip = facade.resourceManager->GetClip(fileNameDir, true);
  if (!clip) {
    // The work holds its own copy of the path, so it does not depend on this coroutine's
    // variables.
    const platform::Request<AudioClipRef> reading(
        [fileNameDir](const std::stop_token&) { return ReadOwnSong(fileNameDir); });
    co_await reading.Wait();
    if (!reading.Outcome()) {
      Log::Warning("Cannot import {}: {}", fileNameDir, reading.Outcome().Reason());
      co_return ImportMusicError();
    }
    clip = *reading.Outcome();
    // Stored under the same path that GetClip is asked for above, so that a later import can find
    // the clip there.
    facade.resourceManager->AddClipToAssets(fileNameDir, clip, true);
  }

  DIYClipName = SongName(fileNameDir);
  // Made only now, so the stop event has no listener here while the file is still being read.
  const StopListener stopListener;
  mCreatePointTask = facade.StartTask(ExampleController::Instance().CreatePoint(
      clip, DIYClipName,
      [this, fileNameDir](const std::string& file) { OnStageGenerated(fileNameDir, file); }));
  co_await WaitUntil([this] { return !mCreatePointTask.Running(); });
  // An empty handle tells StopCreatePoint that there is nothing to stop.
  mCreatePointTask = {};
}

void DIYFlow::OnStageGenerated(const std::string& songPath, const std::string& fileName) {
  Facade& facade = Game();
  // The file name must parse as a DIYStageName, because value() has no fallback.
  const DIYStageName stage = DIYStageName::Parse(fileName).value();
  // Sent before the menu check, so the stage is announced even when the player is busy elsewhere
  // and no chooser opens.
  EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, stage.id, stage.song,
                             stage.diamonds, songPath, fileName);
  LoadDIYStagePanelEnable(false);
  // An import can go on behind the player's back, and must not cover a stage that they have begun.
  if (!InMenu()) return;
  facade.CloseLocalMusicPanel();
  CLosePanelShowClipPanel();
  facade.ClipType = ClipType::DIY;
  facade.DIYChooseMapPanelshow(stage.id, PushEventButton::ClipRequsetTrigger::PLAY, false, false,
                               true, 0, false);
}

void DIYFlow::StopCreatePoint() {
  Log::Info("Execute Event StopCreatePoint");
  if (!mCreatePointTask) return;
  Log::Info("Stop Event StopCreatePoint");
  // The member is emptied before Stop runs, so a second call made meanwhile returns at the check
  // above.
  std::exchange(mCreatePointTask, {}).Stop();
  ExampleController::Instance().StopGenerate();
}

void DIYFlow::ImportMusicError() {
  LoadDIYStagePanelEnable(false);
  // The song list comes back only in the menu, while the toast is shown in either case.
  if (InMenu()) Panels().loadmusic->Owner().SetActive(true);
  ShowToast(3, "bad_mp3");
}

void DIYFlow::LoadDIYStagePanelEnable(bool on) {
  if (on) PushEventButton::PushEvent(PushEventType::show_generateloading);
  Panels().loadDIYSategPanel->SetActive(on);
  // Progress goes back to 0 on hiding as well as on showing, so the next import does not begin
  // with the last one's value.
  LoadDIYStagePanel::Instance()->UpdateProcess(0);
}

}  // namespace game
