#pragma once

#include "game/prelude.h"

#include "game/data/stage.h"

namespace game {

class PlayerData;
struct StageTable;

/// The catalogue of stages for this run: the stage table, the player's progress and DIY stages.
class StageConfig : public Tracked {
 public:
  StageConfig(const StageTable& table, PlayerData& playerData);
  StageConfig(const StageConfig&) = delete;

  bool HasStageID(int id) const { return stagedic.contains(id); }
  /// Null, and an analytics event, for an unknown id.
  Stage* Item(int id) const;
  std::vector<Handle<Stage>> GetStageByLv(int lv) const;
  Stage* GetDIYSategByName(std::string_view name) const;

  int UnlockCount(PlayerData& playerData) const;
  bool CheckUnlockAllDiamondsStage(PlayerData& playerData) const;
  bool AllUnlockExVIP() const;

  /// Does nothing when the id is taken. A DIY stage always has the first colour theme.
  void AddDIYStage(const std::string& stageName, int stageID, int diamond, const std::string& path,
                   const std::string& diyFileName, int startcolor = 0);
  /// Deletes its stage file too. Handles to the row stay good.
  void DeletDIYStage(int id);

  /// The catalogue in the order of the lists, without DIY stages.
  std::vector<Handle<Stage>> stageList;
  /// Every stage by id, those that `stageList` leaves out included.
  OrderedMap<int, Handle<Stage>> stagedic;
  std::vector<Handle<Stage>> diystageList;
  /// Stage ids, from Sunday to Saturday.
  std::array<std::string, 7> dailyHotStage;
  std::vector<int> hotIDList;
  /// The favourites at start-up, newest first.
  std::vector<int> collectList4Init;
  std::string New_Unlock_All;
  std::string versions;

 private:
  Stage& Adopt(const Stage& row);
  void ReadUnlocked(Stage& stage);
  void ReadResults(Stage& stage);
  /// Gives the highest level that crowns have opened.
  int UnlockByCrowns();
  void QueuePreloads(int reachedLevel);
  void ReadHotStages(const std::vector<int>& ids);
  void ReserveDIYID();
  void ReadFavourites();
  void OnChangeCollectState(int id, bool collect);

  Handle<PlayerData> _playerData;
  std::deque<Stage> rows_;
};

}  // namespace game
