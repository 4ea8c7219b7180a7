/*
 * Keeps loaded clips in two separate maps and falls back to the built-in audio for the game's own
 * names.
 */
#include "game/data/clip_assets.h"

namespace game {

void ClipAssets::AddClip(const std::string& clipName, AudioClipRef clip, bool diy) {
  (diy ? DIYClipDict : netClipDict).emplace(clipName, std::move(clip));
}

AudioClipRef ClipAssets::GetClip(const std::string& clipName, bool diy) const {
  const auto& clips = diy ? DIYClipDict : netClipDict;
  if (const auto loaded = clips.find(clipName); loaded != clips.end()) return loaded->second;
  // Only a plain file name may reach the loader, and a clip loaded this way is not added to the
  // map.
  return !diy && IsPlainFileName(clipName) ? AudioClip::Load(clipName) : nullptr;
}

}  // namespace game
