/*
 * Receives the outcome of a song's export and either starts the import or tells the player what
 * went wrong. The component lives on a named object that outlasts scenes, and Initialize has to
 * have run before a result can reach it.
 */
#include "game/modes/diy/song_import.h"

#include "game/core/shortcuts.h"
#include "game/modes/diy/diy_stage_file.h"
#include "game/services/toast.h"

namespace game {

void SongImport::Initialize() {
  constexpr const char* kObjectName = "SongImportBehaviour";
  if (_Instance) return;
  // An active object of that name is taken over instead of doubled, and GetOrAdd likewise keeps a
  // component it already has.
  Object* found = Object::FindActive(kObjectName);
  Object& object = found ? *found : Object::Create(kObjectName);
  // The export can end in any scene.
  object.KeepAcrossScenes();
  _Instance = object.GetOrAdd<SongImport>();
}

void SongImport::onSongExportFinish(const std::string& filePath) {
  Facade& facade = Game();
  Log::Info("On Export Finish {}", filePath);
  const bool isProtected = filePath == "protected", notMp3 = filePath == "not_mp3";
  if (isProtected) ShowToast(5, "copyright");
  if (notMp3) ShowToast(3, "bad_mp3");
  // An empty path means that the player backed out, so it returns without a toast.
  if (isProtected || notMp3 || filePath.empty()) return facade.OpenPanelCloseClipPanel();

  facade.CurrentDIYClipName = SongName(filePath);
  const std::string path = facade.DIYGetCLIPpathByName(facade.CurrentDIYClipName);
  if (path.empty()) return ShowToast(3, "bad_mp3");
  facade.DIYLoadLocalClip(path);
  facade.CLosePanelShowClipPanel();
}

}  // namespace game
