#pragma once

#include "game/prelude.h"

#include "game/data/stage.h"

namespace game {

/// What the stage table's text says, before the player's profile has had its say.
struct StageTable {
  struct Row {
    Stage stage;
    /// As written: the festival's code and unknown codes mean more than `Stage::unlockType` tells.
    std::string unlockCode;
  };

  std::string version;
  /// From Sunday to Saturday.
  std::array<std::string, 7> dailyHotStage;
  std::vector<int> hotIDs;
  std::string unlockAll;
  std::vector<Row> rows;
};

/// `language` is the display language's name, which may have daily hot stages of its own.
Result<StageTable> ParseStageTable(std::string_view text, std::string_view language);

}  // namespace game
