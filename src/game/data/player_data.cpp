#include "game/data/player_data.h"

#include "game/core/shortcuts.h"
#include "game/data/stage_config.h"
#include "game/economy/skins/skin_config.h"
#include "platform/services.h"

namespace game {
namespace {

platform::KeyValueStore& Store() { return *platform::Services::Current().store; }

void AppendLine(std::string& text, std::string_view key, std::string_view value) {
  text += key;
  text += '\t';
  text += value;
  text += '\n';
}

void AppendLine(std::string& text, std::string_view key, int value) {
  const fmt::format_int digits(value);
  AppendLine(text, key, std::string_view(digits.data(), digits.size()));
}

// A new entry's line is added to its family's text as it comes; a changed value has the whole text
// written again at the next save.
template <class Cache>
int ReadEntry(Cache& cache, const std::string& key) {
  if (const int* cached = cache.entries.Find(key)) return *cached;
  const int value = cache.entries[key] = Store().GetInt(key);
  if (!cache.changed) AppendLine(cache.lines, key, value);
  return value;
}

template <class Cache>
void WriteEntry(Cache& cache, const std::string& key, int value) {
  if (int* cached = cache.entries.Find(key)) {
    cache.changed |= *cached != value;
    *cached = value;
  } else {
    cache.entries[key] = value;
    if (!cache.changed) AppendLine(cache.lines, key, value);
  }
  Store().SetInt(key, value);
}

}  // namespace

// clang-format off
PlayerData::PlayerData() {
#define ORVANTA_READ(Type, Key, Default) values_.Key = Store().Get<Type>(#Key, Default);
  ORVANTA_PLAYER_KEYS(ORVANTA_READ)
}

#define ORVANTA_SETTER(Type, Key, Default) \
  void PlayerData::Set##Key(Type value) { Store().Set(#Key, values_.Key = std::move(value)); }
ORVANTA_PLAYER_KEYS(ORVANTA_SETTER)

#define ORVANTA_ACCESSORS(Prefix)                                \
  int PlayerData::Get##Prefix(const EntryKey& key) {             \
    return ReadEntry(caches_.Prefix, #Prefix + key.text);        \
  }                                                              \
  void PlayerData::Set##Prefix(const EntryKey& key, int value) { \
    WriteEntry(caches_.Prefix, #Prefix + key.text, value);       \
  }
ORVANTA_PLAYER_FAMILIES(ORVANTA_ACCESSORS)

void PlayerData::GetUploadData() { Log::Info("{}", GenerateUpload()); }
// clang-format on

std::string PlayerData::GenerateUpload() {
  CacheAllProgress();
  // With a thousand stages the text has some seven thousand lines, and the periodic save makes it
  // in the middle of a frame: each family keeps its own lines.
  const std::array families{
      &caches_.Crown,         &caches_.TopScore,      &caches_.StageTopDiamond,
      &caches_.StageUnlocked, &caches_.StageProgress, &caches_.Skin,
      &caches_.Cup,           &caches_.EndlessScore};
  size_t length = 0;
  for (Cache* cache : families) {
    if (std::exchange(cache->changed, false)) {
      cache->lines.clear();
      for (const auto& [key, value] : cache->entries) AppendLine(cache->lines, key, value);
    }
    length += cache->lines.size();
  }
  std::string text;
  text.reserve(length + 256);
  for (const Cache* cache : families) text += cache->lines;
  AppendLine(text, "CollectList", CollectList());
  AppendLine(text, "PK_Quit", PK_Quit());
  AppendLine(text, "PK_Win", PK_Win());
  AppendLine(text, "PK_Times", PK_Times());
  AppendLine(text, "PK_WinStreak", PK_WinStreak());
  AppendLine(text, "PK_Lose", PK_Lose());
  return text;
}

// A save replaces the whole cloud copy, so it must also hold what this run has not looked at.
void PlayerData::CacheAllProgress() {
  if (!Facade::Exists()) return;
  const Facade& facade = Game();
  if (facade.stageConfig) {
    for (const auto& [id, stage] : facade.stageConfig->stagedic) {
      if (stage->unlockType == Stage::UnlockType::DIY) continue;
      for (const auto read :
           {&PlayerData::GetCrown, &PlayerData::GetTopScore, &PlayerData::GetStageTopDiamond,
            &PlayerData::GetStageUnlocked, &PlayerData::GetStageProgress, &PlayerData::GetCup,
            &PlayerData::GetEndlessScore}) {
        (this->*read)(id);
      }
    }
  }
  if (facade.skinConfig) {
    for (const SkinConfig::Data& skin : facade.skinConfig->dataList) GetSkin(skin.name);
  }
}

}  // namespace game
