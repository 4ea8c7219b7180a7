#pragma once

#include "game/prelude.h"

#include "game/economy/festival/festival_tables.h"

namespace game {

/// The task table, and how far today's tasks have come. Tasks of one type share a counter.
class DayTaskStoreData {
 public:
  static inline TaskData mTaskDatas;

  static void Init();
  /// Starts the tasks over, once in a calendar day.
  static void Reset();

  static int GetData(int task);
  static void SetData(int task, int value);
  static int GetReward(const std::string& task);
  static void SetReward(const std::string& task, int value);
  static int GetTotalReward();
  static void SetTotalReward(int value);

  static bool Finished(const TaskData::Data& task) {
    return GetData(task.taskType) >= task.taskNum;
  }
  /// Every task is finished, and the chest is not opened yet.
  static bool ChestWaiting();
  /// A reward or the chest is waiting.
  static bool CanHasGet();
};

/// The gift table, and which gifts have been taken.
class GiftStoreData {
 public:
  static inline GiftData mGiftDatas;

  static void Init();
  /// Brings the free gifts back, once in a calendar day.
  static void Reset();

  static int GetData(const std::string& gift);
  static void SetData(const std::string& gift, int value);
  static bool CanHasGet();
};

}  // namespace game
