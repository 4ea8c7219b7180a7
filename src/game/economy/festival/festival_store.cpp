/*
 * Loads the task and gift tables and keeps their progress as whole numbers in the platform's
 * key-value store. Init has to come before Reset, which walks the loaded table, and before the
 * checks that decide whether something is waiting. Each Reset acts once per day and has its own
 * day key, so tasks and gifts start over independently.
 */
#include "game/economy/festival/festival_store.h"

#include "game/economy/calendar.h"
#include "game/economy/context.h"
#include "game/economy/packaged_table.h"
#include "platform/services.h"

namespace game {
namespace {

// Shares the prefix of the per-task reward keys, so no task may have the id "total".
const std::string kChestKey = "task_reward_total";

platform::KeyValueStore& Store() { return *platform::Services::Current().store; }

/// Whether today is later than the day stored under `key`, which it then replaces.
bool BeginDay(const std::string& key) {
  // A stored day later than today also refuses, so setting the clock back does not start a new
  // day.
  if (Store().GetInt(key) >= DayKey()) return false;
  Store().SetInt(key, DayKey());
  return true;
}

}  // namespace

void DayTaskStoreData::Init() { mTaskDatas = PackagedTable<TaskData>("Configs/DailyTask.json"); }

void DayTaskStoreData::Reset() {
  if (!BeginDay("task_day_of_year")) return;
  for (const auto& task : mTaskDatas.list) {
    SetData(task.taskType, 0);
    SetReward(task.id, 0);
  }
  SetTotalReward(0);
}

int DayTaskStoreData::GetData(int task) { return Store().GetInt("task_" + std::to_string(task)); }
void DayTaskStoreData::SetData(int task, int value) {
  Store().SetInt("task_" + std::to_string(task), value);
}

int DayTaskStoreData::GetReward(const std::string& task) {
  return Store().GetInt("task_reward_" + task);
}
void DayTaskStoreData::SetReward(const std::string& task, int value) {
  Store().SetInt("task_reward_" + task, value);
}

int DayTaskStoreData::GetTotalReward() { return Store().GetInt(kChestKey); }
void DayTaskStoreData::SetTotalReward(int value) { Store().SetInt(kChestKey, value); }

bool DayTaskStoreData::ChestWaiting() {
  const auto& tasks = mTaskDatas.list;
  // all_of is true for an empty list, so without the first test a table with no tasks would offer
  // the chest.
  return !tasks.empty() && std::ranges::all_of(tasks, Finished) && GetTotalReward() == 0;
}

bool DayTaskStoreData::CanHasGet() {
  return ChestWaiting() || std::ranges::any_of(mTaskDatas.list, [](const auto& task) {
           return Finished(task) && GetReward(task.id) == 0;
         });
}

void GiftStoreData::Init() { mGiftDatas = PackagedTable<GiftData>("Configs/GiftData.json"); }

void GiftStoreData::Reset() {
  if (!BeginDay("gift_day_of_year")) return;
  for (const auto& gift : mGiftDatas.list) {
    // Gifts of other types keep their mark from day to day.
    if (gift.type == GiftData::kSnow) SetData(gift.id, 0);
  }
}

int GiftStoreData::GetData(const std::string& gift) { return Store().GetInt("gift_" + gift); }
void GiftStoreData::SetData(const std::string& gift, int value) {
  Store().SetInt("gift_" + gift, value);
}

bool GiftStoreData::CanHasGet() {
  return std::ranges::any_of(mGiftDatas.list, [](const auto& gift) {
    return GetData(gift.id) == 0 && Profile().SnowFlower() >= gift.cost;
  });
}

}  // namespace game
