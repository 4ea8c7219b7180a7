#pragma once

#include "game/prelude.h"

#include "game/data/player_keys.h"

namespace game {

/// The player's profile. Reads come from memory, and every write goes to the store at once. Each
/// key of `player_keys.h` gives a pair such as `Energy()` and `SetEnergy(value)`, and each family a
/// pair such as `GetCrown(key)` and `SetCrown(key, value)`.
class PlayerData final : public Component {
 public:
  /// Names an entry of a family: a stage's id, or a skin's or a mission's name.
  struct EntryKey {
    EntryKey(int stageID) : text(std::to_string(stageID)) {}
    EntryKey(std::string name) : text(std::move(name)) {}
    EntryKey(std::string_view name) : text(name) {}
    EntryKey(const char* name) : text(name) {}

    std::string text;
  };

  /// Reads every key from the store.
  PlayerData();

#define ORVANTA_PROPERTY(Type, Key, Default)      \
  const Type& Key() const { return values_.Key; } \
  void Set##Key(Type value);
  ORVANTA_PLAYER_KEYS(ORVANTA_PROPERTY)
#undef ORVANTA_PROPERTY

#define ORVANTA_FAMILY(Prefix)          \
  int Get##Prefix(const EntryKey& key); \
  void Set##Prefix(const EntryKey& key, int value);
  ORVANTA_PLAYER_FAMILIES(ORVANTA_FAMILY)
#undef ORVANTA_FAMILY

  /// The cloud-save text: the progress in every stage and skin, a key and a value to a line.
  std::string GenerateUpload();
  /// Logs the cloud-save text.
  void GetUploadData();

 private:
  /// The entries of a family read or written in this run, by full key, and their cloud-save lines:
  /// a new entry adds its line, and a changed value has them written again.
  struct Cache {
    OrderedMap<std::string, int> entries;
    std::string lines;
    bool changed = false;
  };

#define ORVANTA_FIELD(Type, Key, Default) Type Key;
  struct {
    ORVANTA_PLAYER_KEYS(ORVANTA_FIELD)
  } values_;
#undef ORVANTA_FIELD

#define ORVANTA_CACHE(Prefix) Cache Prefix;
  struct {
    ORVANTA_PLAYER_FAMILIES(ORVANTA_CACHE)
  } caches_;
#undef ORVANTA_CACHE

  void CacheAllProgress();
};

}  // namespace game
