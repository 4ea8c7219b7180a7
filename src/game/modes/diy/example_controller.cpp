/*
 * Makes the stage file of a song, from the choice of an id to the written text. CreatePoint takes
 * the id, builds the file name and awaits Generate, which waits for the beat analysis over several
 * frames and turns its onsets into points. The analysis component and txtpath are shared by the
 * runs.
 */
#include "game/modes/diy/example_controller.h"

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/modes/diy/diy_stage_file.h"

namespace game {
namespace {

constexpr int kFewestFrames = 120;

int TakeStageID() {
  PlayerData& profile = Profile();
  // Ids count down, so a profile at -4 gives out -5. Raising the value to the lowest int plus 1
  // before the subtraction keeps it from overflowing.
  profile.SetDIYID(std::max(profile.DIYID(), std::numeric_limits<int>::min() + 1) - 1);
  return profile.DIYID();
}

}  // namespace

ExampleController& ExampleController::Instance() {
  static Handle<ExampleController> instance;
  if (!instance) {
    Object& object = Object::Create("ExampleController");
    object.KeepAcrossScenes();
    instance = object.Add<ExampleController>();
    instance->beatAnalysis = object.Add<platform::BeatAnalysis>();
  }
  return *instance;
}

Task ExampleController::CreatePoint(AudioClipRef clip, std::string name, Finish finish) {
  Facade& facade = Game();
  if (clip->Frames() < int64_t{kFewestFrames} * frameSpacing) {
    // Puts the error off by a frame, so that it does not arrive in the middle of the call that
    // began the import.
    co_await NextFrame();
    co_return facade.ImportMusicError();
  }

  txtpath = KTRResourceManager::diyStagePath();
  facade.DIYStageID = TakeStageID();
  const std::string fileName =
      DIYStageName{facade.DIYStageID, DIYDiamondCount(clip->Length()), name}.FileName();
  if (const Result<> written = co_await Generate(clip, fileName); !written) {
    Log::Warning("Cannot make a stage of {}: {}", name, written.Reason());
    co_return facade.ImportMusicError();
  }
  finish(fileName);
  facade.LoadDIYStagePanelEnable(false);
}

Async<Result<>> ExampleController::Generate(AudioClipRef clip, std::string fileName) {
  // Refuses a name that could not be read back later before any time goes into the analysis.
  if (!DIYStageName::Parse(fileName)) co_return Failure{"its file could not have that name"};
  const Path file = txtpath / fileName;
  if (FileExists(file)) Game().LoadDIYStagePanelEnable(false);

  beatAnalysis->Analyse(clip);
  // Waits for at least one frame before it first asks whether the analysis is busy.
  do {
    co_await NextFrame();
  } while (beatAnalysis->Busy());
  const Result<platform::Onsets> onsets = beatAnalysis->Take();
  if (!onsets) co_return Failure{onsets.Reason()};

  TimePoints points = SelectTaps(*onsets, clip->Frames(), clip->Length());
  if (points.empty()) co_return Failure{"it has nothing to tap to"};
  AddRevivePoints(points, clip->Length());
  // A file that already exists counts as success and keeps its contents.
  co_return FileExists(file) ? Result<>() : WriteFile(file, DIYStageText(points));
}

}  // namespace game
