#pragma once

#include "game/prelude.h"

#include "game/economy/festival/festival.h"

namespace game {

/// A row of the stage table, with what the player has made of it so far.
struct Stage : Tracked {
  enum class UnlockType { Crown, Buy, Free, VIP, AD, DIY, Fest_Ch };

  static constexpr int crownMaxNum = 3;

  int id = 0;
  /// Shown before the name; may be empty.
  std::string Serialnumber;
  std::string stageName;
  std::string author;
  int lv = 0;
  int diamondMaxNum = 0;
  /// The index of its colour theme.
  int StartColor = 0;
  bool mix = false;
  bool difficulty = false;
  bool recommend = false;
  Festival festival = Festival::None;
  int snowStart = 0;
  int snowEnd = 0;

  /// The song archive.
  std::string clipName;
  /// The song file of a DIY stage.
  std::string path;
  /// The time-point file, of any stage.
  std::string diyStageFileName;
  /// The part of the song that the menu plays, in seconds.
  float StartListenTime = 0;
  float EndListenTime = 0;

  UnlockType unlockType = UnlockType::Crown;
  int unlockCrownNum = 0;
  int unlockDiamondNum = 0;
  int UnlockSnowNum = 0;

  bool unlocked = false;
  int gotCrownNum = 0;
  /// One of the player's favourites.
  bool collect = false;
  /// The song is being fetched for a preview.
  bool isLoading = false;
  float loadingProgress = 0;
  /// The cover; null until it has loaded.
  SpriteRef stageimage;
};

}  // namespace game
