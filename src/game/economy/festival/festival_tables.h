#pragma once

#include "game/prelude.h"

namespace game {

/// The festival's daily tasks, in the order shown.
struct TaskData {
  enum Type { kVideos = 1, kShare, kThreeCrowns };

  struct Data {
    std::string id;
    /// The key of its description, whose "{0}" takes `taskNum`.
    std::string des;
    /// In snowflakes.
    int reward = 0;
    int taskType = 0;
    int taskNum = 0;
  };

  std::vector<Data> list;

  static Result<TaskData> Parse(std::string_view json);
};

/// The festival's gifts, in the order shown.
struct GiftData {
  enum Type { kSnow, kSkin, kRevives, kDiamonds };

  struct Data {
    std::string id;
    /// The template of its picture.
    std::string icon;
    int type = 0;
    /// The snowflakes to have; none are spent.
    int cost = 0;
    /// The amount, or the skin's id.
    int num = 0;
    int limited = 0;
  };

  std::vector<Data> list;

  static Result<GiftData> Parse(std::string_view json);
};

}  // namespace game
