#pragma once

#include "game/prelude.h"

namespace game {

/// The song that loops in the menu, and the previews that take its place.
class MenuMusic {
 public:
  /// The first song, and the one that stands in for any that is missing.
  static constexpr int kFallbackStageID = 999;

  /// The stage being previewed; -1 for none.
  int NowTryListenerBGMID() const { return tryListenerBGMID; }
  void SetNowTryListenerBGMID(int id) { tryListenerBGMID = id; }

  /// Starts or stops a stage's preview; with `background`, makes its song the menu's.
  void ChangeBGMPlayState(int id, bool background);
  void PlayLastMusic();
  /// A null clip stands for the last played song.
  void PlayMenuSceneBGM(AudioClipRef clip, float startTime, float endTime, bool background);
  /// Starts the menu's song again if it has stopped.
  void PlayMenuSceneBGM();
  void StopMenuSceneBGM();
  void UpdateLastMusic(int id);

  /// Also mutes a stage's song. The menu's stays muted while the music switch is off.
  void SetBGMMute(bool mute);
  void SetTryListenBGMMute(bool mute);

  /// Null unless the song is in memory.
  AudioClipRef GetClipByStageID(int id, bool diy) const;
  std::string GetClipAssetNameByID(int id) const;
  int GetLastMusicID() const;
  AudioClipRef GetLastPlayBGMClip() const;

 private:
  void StopPreview();
  void PlayStageSong(int id, bool background);
  void FetchStageSong(int id, bool background);
  void OnSongFetched(int id, bool background);
  void OnSongFailed(int id, bool background);

  int tryListenerBGMID = -1;
};

}  // namespace game
