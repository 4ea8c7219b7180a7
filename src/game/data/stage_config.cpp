/*
 * Builds the run's catalogue from parsed table rows and the player's stored progress, then answers
 * lookups and maintains DIY stages and favourites. The constructor's order matters: rows are
 * adopted and their unlocks and results read, VIP stages are placed, and only then are crowns
 * summed to open stages and choose preloads. Hot stages, the DIY id and favourites follow, since
 * they need `stagedic` filled. The stages themselves live in `rows_`, while the lists and
 * `stagedic` hold handles to them, so a change to one stage shows through all of them.
 */
#include "game/data/stage_config.h"

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_table.h"
#include "game/services/push_event_button.h"

namespace game {

using UnlockType = Stage::UnlockType;

StageConfig::StageConfig(const StageTable& table, PlayerData& playerData)
    : dailyHotStage(table.dailyHotStage),
      New_Unlock_All(table.unlockAll),
      versions(table.version),
      _playerData(playerData) {
  Log::Info("StageConfig 初始化");
  Log::Info("当前版本{}", versions);

  std::vector<Handle<Stage>> vipStages;
  for (const StageTable::Row& row : table.rows) {
    Stage& stage = Adopt(row.stage);
    // A row with an unknown code skips this, so a stored unlock is ignored and it stays locked
    // until `UnlockByCrowns`.
    if (row.knownUnlockCode) ReadUnlocked(stage);
    ReadResults(stage);
    stage.stageimage = Sprite::Load(fmt::format("spr_Stage_{}", stage.id));
    (stage.unlockType == UnlockType::VIP ? vipStages : stageList).push_back(stage);
  }
  // Needs the unlock types that `ReadUnlocked` settles: a festival stage turned into `Buy` counts
  // as for sale here.
  PlaceVipStages(stageList, vipStages, playerData.OpenGameCount() == 1);
  QueuePreloads(UnlockByCrowns());
  EventHandler::RegisterEvent(EventConst::ChangeCollectState, *this,
                              &StageConfig::OnChangeCollectState);
  ReadHotStages(table.hotIDs);
  Game().DIYGetClipPoint(*this);
  ReserveDIYID();
  ReadFavourites();
}

Stage& StageConfig::Adopt(const Stage& row) {
  // A deque's `emplace_back` moves no existing element, so the handles and the reference captured
  // by the listener below stay good as DIY stages are added.
  Stage& stage = rows_.emplace_back(row);
  stagedic[stage.id] = stage;
  EventHandler::RegisterEvent(EventConst::UpdateProgressAndCrownAndCup, stage,
                              [&stage](int id, int /*progress*/, int crowns, int /*cups*/) {
                                if (id == stage.id) stage.gotCrownNum = crowns;
                              });
  return stage;
}

void StageConfig::ReadUnlocked(Stage& stage) {
  PlayerData& player = *_playerData;
  const bool vip = player.VIP() == 1;
  if (stage.unlockType == UnlockType::Free) player.SetStageUnlocked(stage.id, 1);
  // Rewritten at each start, so a VIP stage locks again once the VIP flag is back to 0.
  if (stage.unlockType == UnlockType::VIP) player.SetStageUnlocked(stage.id, player.VIP());
  const bool openToVip = stage.unlockType == UnlockType::Buy || stage.unlockType == UnlockType::AD;
  // VIP opens `Buy` and `AD` stages in memory only; the profile still has them as not unlocked.
  stage.unlocked = player.GetStageUnlocked(stage.id) == 1 || (vip && openToVip);
  // Only now, since VIP does not open a festival stage that has gone on sale.
  if (stage.unlockType == UnlockType::Fest_Ch && !Game().ISFest_Open()) {
    stage.unlockType = UnlockType::Buy;
  }
}

void StageConfig::ReadResults(Stage& stage) {
  stage.gotCrownNum = _playerData->GetCrown(stage.id);
  // The cloud-save text lists the scores in the order in which they were first read.
  _playerData->GetTopScore(stage.id);
  // Caps a stored best at the table's maximum: 12 stored against a maximum of 10 becomes 10.
  if (_playerData->GetStageTopDiamond(stage.id) > stage.diamondMaxNum) {
    _playerData->SetStageTopDiamond(stage.id, stage.diamondMaxNum);
  }
}

// Sums crowns over `rows_`, so VIP stages that found no place in `stageList` still count. Reaching
// the exact number is enough: 10 crowns open a stage that asks for 10. The result is at least 1,
// even when nothing opens.
int StageConfig::UnlockByCrowns() {
  int64_t crowns = 0;
  for (const Stage& stage : rows_) crowns += stage.gotCrownNum;
  int level = 1;
  for (const Handle<Stage>& stage : stageList) {
    if (stage->unlockType != UnlockType::Crown || stage->unlockCrownNum > crowns) continue;
    stage->unlocked = true;
    _playerData->SetStageUnlocked(stage->id, 1);
    level = std::max(level, stage->lv);
  }
  return level;
}

void StageConfig::QueuePreloads(int reachedLevel) {
  std::vector<Handle<Stage>> wanted;
  std::ranges::copy_if(stageList, std::back_inserter(wanted), [&](const Handle<Stage>& stage) {
    // Takes level 2 up to one level beyond the reached one: with 3 reached, levels 2, 3 and 4.
    // Level 1 is never queued.
    return stage->lv >= 2 && stage->lv - 1 <= reachedLevel;
  });
  // Stable, so stages of the same level keep their order from `stageList`.
  std::ranges::stable_sort(wanted, {}, [](const Handle<Stage>& stage) { return stage->lv; });
  auto& queue = KTRResourceManager::preLoadStageList;
  queue.insert(queue.end(), wanted.begin(), wanted.end());
  Log::Info("预加载数量 {}", queue.size());
}

void StageConfig::ReadHotStages(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (!HasStageID(id)) continue;
    hotIDList.push_back(id);
    Item(id)->recommend = true;
  }
}

// Stores an id one below the stored one and every id in the catalogue, so it clashes with none:
// with -1 stored and only positive ids, it becomes -2. The lowest `int` is left alone, because
// subtracting from it would overflow.
void StageConfig::ReserveDIYID() {
  int lowest = _playerData->DIYID();
  for (const auto& [id, stage] : stagedic) lowest = std::min(lowest, id);
  if (lowest > std::numeric_limits<int>::min()) _playerData->SetDIYID(lowest - 1);
}

void StageConfig::ReadFavourites() {
  for (const std::string& entry : Split(_playerData->CollectList(), ",")) {
    const std::optional<int> id = ParseInt(entry);
    // Checking first also avoids the analytics event that `Item` sends for an unknown id.
    if (!id || !HasStageID(*id)) continue;
    collectList4Init.push_back(*id);
    Item(*id)->collect = true;
  }
}

// The stored text has a comma before each id, newest first: adding 5 to ",12,7" gives ",5,12,7".
// Removal compares whole entries, so taking out 1 leaves 12 alone.
void StageConfig::OnChangeCollectState(int id, bool collect) {
  const std::string changed = std::to_string(id);
  if (collect) return _playerData->SetCollectList("," + changed + _playerData->CollectList());
  std::string kept;
  for (const std::string& entry : Split(_playerData->CollectList(), ",")) {
    if (!entry.empty() && entry != changed) kept += "," + entry;
  }
  _playerData->SetCollectList(kept);
}

Stage* StageConfig::Item(int id) const {
  if (const Handle<Stage>* stage = stagedic.Find(id)) return stage->Get();
  PushEventButton::PushEvent(PushEventType::GetStageFailed, {{"sid", std::to_string(id)}});
  return nullptr;
}

std::vector<Handle<Stage>> StageConfig::GetStageByLv(int lv) const {
  std::vector<Handle<Stage>> stages;
  std::ranges::copy_if(stageList, std::back_inserter(stages),
                       [lv](const Handle<Stage>& stage) { return stage->lv == lv; });
  return stages;
}

Stage* StageConfig::GetDIYSategByName(std::string_view name) const {
  for (const Handle<Stage>& stage : diystageList) {
    if (stage->stageName == name) return stage.Get();
  }
  return nullptr;
}

// Adds up the stored values, so stages that only VIP status holds open add nothing.
int StageConfig::UnlockCount(PlayerData& playerData) const {
  int count = 0;
  for (const Handle<Stage>& stage : stageList) count += playerData.GetStageUnlocked(stage->id);
  return count;
}

// Goes by the stored unlocks, unlike `AllUnlockExVIP`, which reads the flags in memory and so
// accepts stages opened by VIP. True when no stage is for sale.
bool StageConfig::CheckUnlockAllDiamondsStage(PlayerData& playerData) const {
  return std::ranges::none_of(stageList, [&](const Handle<Stage>& stage) {
    return stage->unlockType == UnlockType::Buy && playerData.GetStageUnlocked(stage->id) == 0;
  });
}

bool StageConfig::AllUnlockExVIP() const {
  return std::ranges::all_of(stagedic, [](const auto& entry) {
    return entry.second->unlockType == UnlockType::VIP || entry.second->unlocked;
  });
}

void StageConfig::AddDIYStage(const std::string& stageName, int stageID, int diamond,
                              const std::string& path, const std::string& diyFileName,
                              int /*startcolor*/) {
  Log::Info("out put stage path {}", path);
  if (HasStageID(stageID)) return;
  Log::Info("new stage out put stage path {}", path);
  diystageList.push_back(Adopt({.id = stageID,
                                .stageName = stageName,
                                .diamondMaxNum = diamond,
                                .path = path,
                                .diyStageFileName = diyFileName,
                                .unlockType = UnlockType::DIY}));
}

void StageConfig::DeletDIYStage(int id) {
  if (!HasStageID(id)) return;
  // Fetched before the erasing, since `Item` searches `stagedic`. The row stays in `rows_`, so the
  // reference is still good for the file name and the music below.
  const Stage& stage = *Item(id);
  stagedic.erase(id);
  std::erase(diystageList, &stage);
  // For example "-5_30_Rain.txt". The stage's name is part of it, so the file is deleted only if
  // the whole passes as a plain file name; the music is removed either way.
  const std::string file = fmt::format("{}_{}_{}.txt", id, stage.diamondMaxNum, stage.stageName);
  if (IsPlainFileName(file)) DeleteFile(KTRResourceManager::diyStagePath() / file);
  Game().RemoveDiyMusic(stage.stageName);
}

}  // namespace game
