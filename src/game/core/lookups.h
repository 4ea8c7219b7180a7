#pragma once

#include "game/prelude.h"

namespace game {

struct Stage;

/// Shortcuts to the stage table and the packaged assets.
class Lookups {
 public:
  /// Null for an id that the table lacks.
  Stage* GetStageByID(int id) const;
  /// The first stage stands in for one that has left the table.
  Stage* LastPlayedStage() const;
  std::vector<int> GetStageIDList() const;
  void TryLoadStageImage(int id);
  void TestStageFileLoad();
  Template GetPlayerSelectedSkinPfb() const;
  std::string SantaEndTime() const;

  SpriteRef GetSprite(std::string_view key) const;
  SpriteRef GetStageSprite(std::string_view key) const;
  template <class T>
  static auto ResourcesLoad(std::string_view path) {
    if constexpr (std::is_same_v<T, Template>) {
      return Template::Find(path);
    } else if constexpr (std::is_same_v<T, Sprite> || std::is_same_v<T, AudioClip>) {
      return T::Load(path);
    } else {
      return Assets::Load<T>(path);
    }
  }

  /// 0 for a text that is not a number.
  static float StringToFloat(std::string_view text);
};

}  // namespace game
