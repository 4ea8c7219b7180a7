/*
 * Fills the list of the player's songs, remembers the chosen one and starts its import. Opening
 * the list fetches the songs and rebuilds the rows if the names differ; a press on a row stores
 * its name in the Facade, and the generate button looks up the path by that name.
 */
#include "game/modes/diy/local_music_manager.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"
#include "game/services/toast.h"
#include "platform/services.h"

namespace game {

void ClipButton::loadmusic() {
  Facade& facade = Game();
  // Both ids have to be in place before BingoChangge: going from row 2 to row 5 leaves 2 as the
  // last and 5 as the current.
  facade.lastBingoid = std::exchange(facade.currentBingoid, id);
  facade.BingoChangge();
  facade.CurrentDIYClipName = clipname->GetText();
  facade.DIYStageID = Profile().DIYID();
}

void LocalMusicManager::InitLocalMusicList() {
  Facade& facade = Game();
  facade.DIYGetLocalClip();
  const Songs& songs = facade.DiyClippath;
  nosongs->SetActive(songs.empty());
  folderText->SetText(platform::Services::Current().music->Folder().string());
  const auto shown = [this](const auto& song) {
    return currentShowDiyClipDic.contains(song.first);
  };
  // Equal sizes and every name found mean the same set of names. Paths are not compared.
  if (songs.size() != currentShowDiyClipDic.size() || !std::ranges::all_of(songs, shown)) {
    RefreshMusicList(songs);
  }
}

void LocalMusicManager::RefreshMusicList(const Songs& songs) {
  constexpr float kRoomBelow = 110;
  // Emptying bingos first makes the new ids start at 0 again, since each id is the number of marks
  // so far.
  for (const Handle<Object>& mark : std::exchange(bingos, {})) mark->Parent()->DestroyNow();
  currentShowDiyClipDic = songs;
  for (const auto& [name, path] : songs) {
    const auto row = Instantiate<ClipButton>("ClipB", &clipparent->Owner());
    row->id = static_cast<int>(bingos.size());
    row->clipname->SetText(name);
    kit::Place(row->Owner())
        .At(kit::kTop, 0, -kit::kGap - kRowHeight * static_cast<float>(row->id));
    bingos.push_back(row->bingo);
  }
  // Three rows need 3 * 200 + 110 = 710.
  clipparent->SetSize({kScreenSize.x, kRowHeight * static_cast<float>(bingos.size()) + kRoomBelow});
  nosongs->SetActive(songs.empty());
}

void LocalMusicManager::loadmusic() {
  Facade& facade = Game();
  // Widened before the minus, as the lowest int has no positive counterpart. An id of -5 is
  // reported as "5".
  PushEventButton::PushEvent(PushEventType::click_upload_generate,
                             {{"count", std::to_string(-int64_t{Profile().DIYID()})}});
  if (facade.CurrentDIYClipName.empty()) return ShowToast(3, "selectsong_popup");
  const std::string path = facade.DIYGetCLIPpathByName(facade.CurrentDIYClipName);
  if (path.empty()) return ShowToast(3, "bad_mp3");
  // First, since an import that fails at once shows the list again.
  facade.CloseLocalMusicPanel();
  facade.DIYLoadLocalClip(path);
}

void LocalMusicManager::ClosePanel() {
  PushEventButton::PushEvent(PushEventType::click_upload_back);
  Owner().SetActive(false);
  Game().OpenPanelCloseClipPanel();
}

}  // namespace game
