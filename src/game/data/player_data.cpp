#include "game/data/player_data.h"

#include "game/core/shortcuts.h"
#include "game/data/stage_config.h"
#include "game/economy/skins/skin_config.h"
#include "platform/services.h"

namespace game {
namespace {

platform::KeyValueStore& Store() { return *platform::Services::Current().store; }

int ReadEntry(OrderedMap<std::string, int>& cache, const std::string& key) {
  if (const int* cached = cache.Find(key)) return *cached;
  return cache[key] = Store().GetInt(key);
}

void WriteEntry(OrderedMap<std::string, int>& cache, const std::string& key, int value) {
  cache[key] = value;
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
  std::string text;
  // Appended piece by piece, which is several times quicker than formatting each line: with a
  // thousand stages the text has some seven thousand lines, made in the middle of a frame.
  const auto line = [&](std::string_view key, const auto& value) {
    text += key;
    text += '\t';
    if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>) {
      const fmt::format_int digits(value);
      text.append(digits.data(), digits.size());
    } else {
      text += value;
    }
    text += '\n';
  };
  for (const Cache* cache :
       {&caches_.Crown, &caches_.TopScore, &caches_.StageTopDiamond, &caches_.StageUnlocked,
        &caches_.StageProgress, &caches_.Skin, &caches_.Cup, &caches_.EndlessScore}) {
    for (const auto& [key, value] : *cache) line(key, value);
  }
  line("CollectList", CollectList());
  line("PK_Quit", PK_Quit());
  line("PK_Win", PK_Win());
  line("PK_Times", PK_Times());
  line("PK_WinStreak", PK_WinStreak());
  line("PK_Lose", PK_Lose());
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
