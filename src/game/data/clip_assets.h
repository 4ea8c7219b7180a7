#pragma once

#include "game/prelude.h"

namespace game {

/// The songs in memory: those of the game by name, and the player's own by path.
class ClipAssets {
 public:
  /// A name that is already there keeps its clip.
  void AddClip(const std::string& clipName, AudioClipRef clip, bool diy);
  /// Finds the built-in songs and sounds too. Null when there is none.
  AudioClipRef GetClip(const std::string& clipName, bool diy) const;
  bool HasClip(const std::string& clipName, bool diy) const {
    return GetClip(clipName, diy) != nullptr;
  }

 private:
  std::map<std::string, AudioClipRef> netClipDict;
  std::map<std::string, AudioClipRef> DIYClipDict;
};

}  // namespace game
