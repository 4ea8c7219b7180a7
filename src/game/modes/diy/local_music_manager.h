#pragma once

#include "game/prelude.h"

namespace game {

/// A row of the song list.
class ClipButton final : public Component {
 public:
  Handle<Text> clipname;
  /// Shown while the row is chosen.
  Handle<Object> bingo;
  int id = 0;

  void loadmusic();
};

/// The list of the player's own songs.
class LocalMusicManager final : public Component {
 public:
  /// Each name with its path.
  using Songs = OrderedMap<std::string, std::string>;

  static constexpr float kRowHeight = 200;

  Handle<RectTransform> clipparent;
  /// The mark of each row, which is its parent.
  std::vector<Handle<Object>> bingos;
  Handle<Object> nosongs;
  /// Tells where the songs belong.
  Handle<Text> folderText;
  Songs currentShowDiyClipDic;

  /// Keeps the rows, and so the mark, while the songs are the same.
  void InitLocalMusicList();
  void RefreshMusicList(const Songs& songs);
  /// The generate button.
  void loadmusic();
  void ClosePanel();
  bool IsDisplay() const { return Owner().ActiveSelf(); }
};

}  // namespace game
