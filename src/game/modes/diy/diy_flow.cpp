/*
 * Looks up the player's songs, matches them with the stage files made from them, and switches
 * between the menu and the song list. DIYGetLocalClip rebuilds DiyClippath from the music library,
 * and the lookups by name read that map. DIYGetClipPoint joins it with the stored stage files to
 * fill the stage table.
 */
#include "game/modes/diy/diy_flow.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/diy/diy_stage_file.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

std::string PathOf(const OrderedMap<std::string, std::string>& songs, const std::string& name) {
  const std::string* path = songs.Find(name);
  return path ? *path : "";
}

/// The stage files of the DIY folder, oldest first.
std::vector<DIYStageName> StoredStages() {
  std::vector<DIYStageName> stages;
  std::error_code error;
  // The error code keeps a missing or unreadable folder from throwing: the loop ends and the
  // stages found so far are returned.
  for (std::filesystem::directory_iterator entry(KTRResourceManager::diyStagePath(), error), end;
       !error && entry != end; entry.increment(error)) {
    const auto name = DIYStageName::Parse(entry->path().filename().string());
    if (name && FileExists(entry->path())) stages.push_back(*name);
  }
  // A directory is listed in no set order, so this sort decides the order in which DIYGetClipPoint
  // adds the stages.
  std::ranges::sort(stages, std::greater());
  return stages;
}

}  // namespace

void DIYFlow::DIYShowLocalClipList() {
  PushEventButton::PushEvent(PushEventType::show_upload_page);
  Game().FetchWriteStoragePermissions();
  Panels().loadmusic->Owner().SetActive(true);
  Panels().loadmusic->InitLocalMusicList();
  CLosePanelShowClipPanel();
}

void DIYFlow::CLosePanelShowClipPanel() {
  Panels().stageMenuPanel->Owner().SetActive(false);
  Panels().HidePlayerItemPanel();
}

void DIYFlow::OpenPanelCloseClipPanel() {
  Panels().stageMenuPanel->Owner().SetActive(true);
  Game().ShowPlayerItemPanel();
}

void DIYFlow::BingoChangge() {
  const auto& marks = Panels().loadmusic->bingos;
  // The old mark goes off before the new one comes on, so choosing the same row twice leaves it
  // marked. Indexes past the end are skipped, but neither may be negative.
  if (lastBingoid < std::ssize(marks)) marks[lastBingoid]->SetActive(false);
  if (currentBingoid < std::ssize(marks)) marks[currentBingoid]->SetActive(true);
}

std::vector<std::string> DIYFlow::DIYGetClip() {
  platform::MusicLibrary& library = *platform::Services::Current().music;
  library.Refresh();
  return {library.Songs().begin(), library.Songs().end()};
}

void DIYFlow::DIYGetLocalClip() {
  // Starts afresh, so songs that have left the library disappear from the map.
  DiyClippath.clear();
  for (const std::string& path : DIYGetClip()) {
    const std::string name = SongName(path);
    if (!DiyClippath.contains(name)) DiyClippath[name] = path;
  }
}

std::string DIYFlow::DIYGetCLIPpathByName(const std::string& name) {
  // Scans the whole library on each call. For many names, fill the map once and read it, as
  // DIYGetClipPoint does.
  DIYGetLocalClip();
  return PathOf(DiyClippath, name);
}

// Keeps seven significant digits: 12.345678 becomes "12.34568", and 12345678 becomes
// "1.234568e+07".
std::string DIYFlow::FloatToString(float value) { return fmt::format("{:.7g}", value); }

// The load type does not affect the answer, and an unknown stage id gives false.
bool DIYFlow::CheckStageFileExist(int stageID, LoadType) {
  const Stage* stage = Game().GetStageByID(stageID);
  if (!stage) return false;
  const Path file = KTRResourceManager::diyStagePath() / stage->diyStageFileName;
  Log::Info("text {} mp3 {}", file.string(), stage->path);
  return FileExists(stage->path) && FileExists(file);
}

void DIYFlow::DIYGetClipPoint(StageConfig& stageConfig) {
  if (Facade::LogEnabled()) Log::Warning("{}", platform::Services::Current().dataFolder.string());
  const std::vector<DIYStageName> stages = StoredStages();
  // With no stored stages there is nothing to match, so the library scan is spared.
  if (!stages.empty()) DIYGetLocalClip();
  for (const DIYStageName& stage : stages) {
    // A stage whose song is no longer found is still added, with an empty path.
    stageConfig.AddDIYStage(stage.song, stage.id, stage.diamonds, PathOf(DiyClippath, stage.song),
                            stage.FileName());
  }
}

std::optional<int> DIYFlow::GetDIYStageidByName(const std::string& name) const {
  const Stage* stage = Game().stageConfig->GetDIYSategByName(name);
  return stage ? std::optional(stage->id) : std::nullopt;
}

void DIYFlow::LoadClipTest() {
  const Facade& facade = Game();
  // Appends to the list, so whatever was waiting there stays and a second call adds the stages
  // again.
  std::ranges::copy(facade.stageConfig->stageList,
                    std::back_inserter(KTRResourceManager::preLoadStageList));
  facade.resourceManager->PreLoadClip();
}

}  // namespace game
